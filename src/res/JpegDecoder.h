#pragma once
// Decoder for the photos: sequential Huffman JPEG, 8-bit samples, grey or
// YCbCr with 4:4:4, 4:2:2 (either direction) or 4:2:0 sampling, restart
// intervals. Lines are produced on demand; memory is one row of MCUs.
//
// Colour lines are width x 4 bytes: red, green, blue and a byte that is never
// written (it stays 0). Grey lines are width bytes. Everything else (progressive,
// arithmetic, lossless, other sample layouts) is refused with a code from JpegErrors.h.
#include "res/ByteSource.h"
#include "res/JpegColour.h"
#include "res/JpegHuffman.h"
#include "res/JpegInput.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class JpegDecoder {
public:
    JpegDecoder();
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // Reads the headers up to the first scan. 0: ready to deliver lines; -1: error (see error()),
    // progressive streams included. Starts afresh every time.
    int begin(ByteSource* source);
    // 0: line points at the next line (valid until the next call), lineBytes its length;
    // 1: every line has been delivered and the source is let go; -1: error or no begin.
    int decodeLine(const uint8_t*& line, int& lineBytes);

    int error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int components() const { return componentCount_; }
    bool progressive() const { return progressive_; }
    int bytesPerPixel() const { return componentCount_ == 3 ? 4 : 1; }

private:
    struct Component {
        uint8_t id = 0;
        uint8_t h = 1;
        uint8_t v = 1;
        uint8_t quantTable = 0;
        uint8_t dcTable = 0;
        uint8_t acTable = 0;
        uint16_t predictor = 0;  // wraps like the 16-bit coefficients it feeds
        uint8_t* plane = nullptr;
        int stride = 0;
    };

    // Working memory of one stream, all released together.
    class WorkMemory {
    public:
        static constexpr int MaxAllocations = 100;
        // count zeroed values, or null with reason set (out of memory / too many allocations).
        template <typename T>
        T* take(size_t count, int& reason) {
            return static_cast<T*>(takeBytes(count * sizeof(T), reason));
        }
        void releaseAll();

    private:
        struct Free {
            void operator()(void* block) const;
        };
        void* takeBytes(size_t size, int& reason);
        std::unique_ptr<void, Free> blocks_[MaxAllocations];
        int count_ = 0;
    };

    int fail(int code);
    void resetState();
    bool findStartOfImage();
    uint8_t nextMarker();
    bool readHeaders();
    bool skipSegment();
    bool readFrame(bool progressive);
    bool readHuffmanTables();
    bool readQuantTables();
    bool readRestartInterval();
    bool readScanHeader();
    bool checkScanTables();
    bool setUpLayout();
    bool decodeMcuRow();
    bool processRestart();
    uint8_t scanForMarker(int limit);
    bool decodeBlock(Component& component, const uint16_t* quant, int16_t* coefficients, int64_t& acSum);

    jpeg::Input input_;
    jpeg::HuffmanTable dcTables_[4];
    jpeg::HuffmanTable acTables_[4];
    jpeg::ColourConverter colour_;
    uint16_t quantZigzag_[4][64] = {};
    bool quantDefined_[4] = {};
    uint16_t quantNatural_[4][64] = {};
    uint8_t naturalOrder_[64] = {};

    Component components_[4];
    int componentCount_ = 0;
    int scanOrder_[4] = {};
    int scanCount_ = 0;
    bool frameSeen_ = false;
    bool progressive_ = false;
    int width_ = 0;
    int height_ = 0;

    int restartInterval_ = 0;
    int restartsLeft_ = 0;
    int nextRestart_ = 0;

    int mcusX_ = 0;
    int rowLines_ = 0;     // picture lines per MCU row
    int lineInRow_ = 0;    // next line of the current MCU row to hand out
    int linesLeft_ = 0;    // lines of the picture not yet handed out
    int chromaShiftX_ = 0;
    int chromaShiftY_ = 0;
    uint8_t* lineBuffer_ = nullptr;
    jpeg::ChromaTerms chroma_{};
    int chromaRow_ = -1;   // row of the current MCU row whose terms chroma_ holds

    WorkMemory memory_;
    alignas(32) int16_t coefficients_[64] = {};
    int error_ = 0;
    bool ready_ = false;
};
