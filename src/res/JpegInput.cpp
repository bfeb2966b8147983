/*
 * Supplies a JPEG decoder with bytes and bits from a ByteSource. attach starts a stream afresh by
 * resetting buffer, bits and marker together. From then on byte() calls refill when the buffer
 * runs dry, and ensureBits calls fillBits, which draws on the same buffer.
 */
#include "res/JpegInput.h"

namespace jpeg {

void Input::attach(ByteSource* source) {
    source_ = source;
    sourceDone_ = source == nullptr;
    readFailed_ = false;
    endPatternHigh_ = true;
    position_ = end_ = 0;
    resetBits();
    marker_ = 0;
}

void Input::refill() {
    position_ = 0;
    end_ = 0;
    if (!sourceDone_ && source_) {
        int endReached = 0;
        const int n = source_->read(buffer_, Capacity, endReached);
        // A failed read leaves end_ at 0, so the marker run below follows and the source is not
        // asked again.
        if (n < 0 || n > Capacity) {
            readFailed_ = true;
            sourceDone_ = true;
        } else {
            end_ = n;
            if (endReached) sourceDone_ = true;
        }
        if (end_ > 0) return;
    }
    // Past the end: an endless run of end-of-image markers.
    for (int i = 0; i < 8; ++i) {
        buffer_[i] = endPatternHigh_ ? 0xFF : 0xD9;
        endPatternHigh_ = !endPatternHigh_;
    }
    end_ = 8;
}

void Input::fillBits() {
    while (bitCount_ <= 56) {
        uint8_t value = 0;
        if (!marker_) {
            // Plain data bytes in bulk, the common case.
            if (end_ - position_ >= 8) {
                // Eight bytes must be present because an empty bit buffer takes that many; with
                // bitCount_ at 8, a byte shifts by 48 and lands right behind the first.
                const uint8_t* p = buffer_ + position_;
                int taken = 0;
                while (bitCount_ <= 56 && p[taken] != 0xFF) {
                    bits_ |= uint64_t(p[taken]) << (56 - bitCount_);
                    bitCount_ += 8;
                    ++taken;
                }
                position_ += taken;
                if (bitCount_ > 56) return;
            }
            value = byte();
            if (value == 0xFF) {
                uint8_t next = byte();
                while (next == 0xFF) next = byte();  // fill bytes before a marker
                // 0xFF 0x00 stands for the data byte 0xFF, so value stays; any other code halts
                // reading here until clearMarker.
                if (next != 0) {
                    marker_ = next;
                    value = 0;
                }
            }
        }
        bits_ |= uint64_t(value) << (56 - bitCount_);
        bitCount_ += 8;
    }
}

}  // namespace jpeg
