/*
 * Decodes a photo line by line into a buffer of its own, laid out with the canvas's row length.
 * Only when the decoder reports the end with status 1 are the rows copied to the canvas. The
 * stream is closed on success and failure alike.
 */
#include "res/PhotoLoader.h"

#include <algorithm>
#include <vector>

namespace {

// One decoded line as canvas pixels (blue, green, red).
void convertLine(const uint8_t* line, int bytesPerPixel, int pixels, uint8_t* out) {
    for (int x = 0; x < pixels; ++x, out += 3) {
        const uint8_t* in = line + x * bytesPerPixel;
        if (bytesPerPixel == 1) {
            out[0] = out[1] = out[2] = in[0];
        } else {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
}

}  // namespace

bool loadPhoto(JpegDecoder& decoder, DataStream& stream, int number, Image& canvas) {
    uint8_t* target = pixelData(canvas);
    if (!target || canvas.width <= 0 || canvas.height <= 0 || canvas.type == 14) return false;
    if (number < 0 || number >= PhotoCount) number = 1;
    stream.open(int16_t(number));
    bool complete = false;
    if (decoder.begin(&stream) == 0) {
        const int columns = std::min(decoder.width(), int(canvas.width));
        const int rows = std::min(decoder.height(), int(canvas.height));
        std::vector<uint8_t> picture(size_t(rowBytes(canvas)) * size_t(rows));
        const uint8_t* line = nullptr;
        int lineBytes = 0;
        int status;
        // Lines below the canvas are still decoded, though not kept, because only running to the
        // final status shows that the photo is whole.
        for (int y = 0; (status = decoder.decodeLine(line, lineBytes)) == 0; ++y)
            if (y < rows) convertLine(line, decoder.bytesPerPixel(), columns, picture.data() + size_t(y) * size_t(rowBytes(canvas)));
        if (status == 1) {
            // Copies just the photo's columns: with 100 columns, 300 bytes a row, so canvas pixels
            // further right and any row padding keep their old contents.
            for (int y = 0; y < rows; ++y)
                std::copy_n(picture.data() + size_t(y) * size_t(rowBytes(canvas)), size_t(columns) * 3,
                            target + size_t(y) * size_t(rowBytes(canvas)));
            complete = true;
        }
    }
    stream.close();
    return complete;
}
