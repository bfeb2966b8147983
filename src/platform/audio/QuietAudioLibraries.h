#pragma once

// The sound libraries under SDL write their own complaints to standard error
// (ALSA prints a dozen lines when a machine has no sound card). The game says
// itself, in one line, when sound is off (SilenceNotice.h), so their output
// is turned off before the audio system starts.
void quietAudioLibraries();
