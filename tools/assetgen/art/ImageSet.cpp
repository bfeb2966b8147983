/*
 * Builds the full picture list by creating one placeholder per image number and passing that same
 * vector to one painter after another.
 */
#include "art/ImageSet.h"

namespace assetgen::art {

ImageSet paintAllImages() {
    // Sized up front, as painters such as paintHintPointer assign by index, which never grows a
    // vector.
    ImageSet images(kImageCount, ArtImage::unused());
    paintProportionalFont(images);
    paintGlyphFonts(images);
    paintScreenChrome(images);
    paintSidePanel(images);
    paintRoundButtons(images);
    paintPauseMenu(images);
    paintWidgets(images);
    paintDialogPanel(images);
    paintAboutPictures(images);
    paintTipPictures(images);
    paintModePictures(images);
    paintEndOfGamePictures(images);
    paintBoardPieces(images);
    paintHintPointer(images);
    paintIndicatorAndBlinds(images);
    return images;
}

}  // namespace assetgen::art
