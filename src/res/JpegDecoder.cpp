/*
 * Decodes a sequential Huffman JPEG one picture line at a time. begin walks the marker segments up
 * to the first scan, checks that the tables the scan names are present and sizes the planes for
 * one MCU row. decodeLine hands out lines from those planes and, when they are used up, has
 * decodeMcuRow run decodeBlock and an inverse DCT for each 8x8 block. Errors in the stream go
 * through fail, which drops the memory and the source, so decoding can resume only with another
 * begin.
 */
#include "res/JpegDecoder.h"

#include "res/JpegErrors.h"
#include "res/JpegIdct.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr int MaxDimension = 8192;
constexpr int MaxBlocksPerMcuRow = 6144;
constexpr int StartOfImageSearch = 512;
constexpr int RestartSearch = 1536;

// Marker codes (the byte after 0xFF).
enum Marker : uint8_t {
    Sof0 = 0xC0, Sof1 = 0xC1, Sof2 = 0xC2, Dht = 0xC4, Jpg = 0xC8, Dac = 0xCC,
    Rst0 = 0xD0, Rst7 = 0xD7, Soi = 0xD8, Eoi = 0xD9, Sos = 0xDA, Dqt = 0xDB, Dri = 0xDD,
    Tem = 0x01,
};

// A leading 0 bit marks a negative value. With size 3, the bits 101 stay 5, while 010 gives 2 - 8
// + 1 = -5. size must be at least 1, since the shift by size - 1 would otherwise be negative;
// callers handle size 0 themselves.
int extendSign(uint32_t value, int size) {
    return value < (1u << (size - 1)) ? int(value) - (1 << size) + 1 : int(value);
}

bool isSupportedLumaSampling(int h, int v) { return (h == 1 || h == 2) && (v == 1 || v == 2); }

}  // namespace

void JpegDecoder::WorkMemory::Free::operator()(void* block) const { std::free(block); }

// The block stays owned by blocks_; the caller gets a bare pointer, valid until releaseAll. reason
// is written only on failure.
void* JpegDecoder::WorkMemory::takeBytes(size_t size, int& reason) {
    if (count_ >= MaxAllocations) {
        reason = JpegError::TooManyAllocations;
        return nullptr;
    }
    // calloc: zeroed and aligned for any type the decoder keeps in it.
    std::unique_ptr<void, Free> block{std::calloc(size, 1)};
    if (!block) {
        reason = JpegError::OutOfMemory;
        return nullptr;
    }
    blocks_[count_] = std::move(block);
    return blocks_[count_++].get();
}

void JpegDecoder::WorkMemory::releaseAll() {
    for (int i = 0; i < count_; ++i) blocks_[i].reset();
    count_ = 0;
}

JpegDecoder::JpegDecoder() {
    // Zig-zag position -> natural (row-major) position, walking the anti-diagonals.
    int k = 0;
    // A diagonal holds the cells with row + column == sum, and its direction alternates with the
    // parity of sum. Sum 2 runs upwards: rows 2, 1, 0 give positions 16, 9, 2. From sum 8 on, low
    // and high keep both coordinates within 7.
    for (int sum = 0; sum <= 14; ++sum) {
        const int low = sum < 8 ? 0 : sum - 7, high = sum < 8 ? sum : 7;
        for (int i = 0; i <= high - low; ++i) {
            const int row = (sum & 1) ? low + i : high - i;
            naturalOrder_[k++] = uint8_t(row * 8 + (sum - row));
        }
    }
}

JpegDecoder::~JpegDecoder() { memory_.releaseAll(); }

// Returns -1 so int callers can pass it straight on, while bool callers write fail(code), false. A
// failed read replaces code, because data that looks bad is then only a symptom. The header fields
// stay readable afterwards.
int JpegDecoder::fail(int code) {
    error_ = input_.readFailed() ? int(JpegError::ReadError) : code;
    ready_ = false;
    memory_.releaseAll();
    lineBuffer_ = nullptr;
    input_.detach();
    return -1;
}

void JpegDecoder::resetState() {
    memory_.releaseAll();
    for (auto& table : dcTables_) table.clear();
    for (auto& table : acTables_) table.clear();
    std::memset(quantDefined_, 0, sizeof quantDefined_);
    for (auto& component : components_) component = Component{};
    componentCount_ = scanCount_ = 0;
    frameSeen_ = progressive_ = false;
    width_ = height_ = 0;
    restartInterval_ = restartsLeft_ = nextRestart_ = 0;
    mcusX_ = rowLines_ = lineInRow_ = linesLeft_ = 0;
    lineBuffer_ = nullptr;
    chroma_ = {};
    chromaRow_ = -1;
    std::memset(coefficients_, 0, sizeof coefficients_);
    error_ = 0;
    ready_ = false;
}

int JpegDecoder::begin(ByteSource* source) {
    resetState();
    input_.attach(source);
    if (!findStartOfImage()) return fail(JpegError::NoStartOfImage);
    if (!readHeaders()) return -1;
    if (progressive_) return fail(JpegError::FrameTypeUnsupported);
    if (!checkScanTables() || !setUpLayout()) return -1;
    if (input_.readFailed()) return fail(JpegError::ReadError);
    ready_ = true;
    return 0;
}

// Reads at most 512 bytes, so some junk before the image is tolerated. Sliding by one byte also
// lets FF FF D8 match.
bool JpegDecoder::findStartOfImage() {
    uint8_t previous = input_.byte();
    for (int position = 1; position < StartOfImageSearch; ++position) {
        const uint8_t current = input_.byte();
        if (previous == 0xFF && current == Soi) return true;
        previous = current;
    }
    return false;
}

// Repeated FF bytes are fill before the marker code. FF 00 is a stuffed data byte and not a
// marker, so the search starts over after it.
uint8_t JpegDecoder::nextMarker() {
    for (;;) {
        uint8_t value = input_.byte();
        while (value != 0xFF) value = input_.byte();  // stray bytes between segments
        do value = input_.byte();
        while (value == 0xFF);
        if (value != 0) return value;
    }
}

// Only a scan header ends the loop with success. Tables may come before or after the frame header,
// so whether the scan has what it needs is left to checkScanTables.
bool JpegDecoder::readHeaders() {
    for (;;) {
        const uint8_t marker = nextMarker();
        switch (marker) {
        case Sof0:
        case Sof1:
            if (!readFrame(false)) return false;
            break;
        case Sof2:
            if (!readFrame(true)) return false;
            break;
        case 0xC3: case 0xC5: case 0xC6: case 0xC7:  // lossless, hierarchical
            fail(JpegError::FrameTypeUnsupported);
            return false;
        case 0xC9: case 0xCA: case 0xCB: case 0xCD: case 0xCE: case 0xCF: case Dac:
            fail(JpegError::ArithmeticCoding);
            return false;
        case Dht:
            if (!readHuffmanTables()) return false;
            break;
        case Dqt:
            if (!readQuantTables()) return false;
            break;
        case Dri:
            if (!readRestartInterval()) return false;
            break;
        case Sos:
            return readScanHeader();
        case Tem:
            break;
        default:
            if ((marker >= Rst0 && marker <= Eoi) || marker == Jpg || marker < 0xC0) {
                fail(JpegError::UnexpectedMarker);
                return false;
            }
            if (!skipSegment()) return false;  // APPn, COM, DNL and the like
        }
    }
}

bool JpegDecoder::skipSegment() {
    const int length = input_.word();
    if (length < 2) {
        fail(JpegError::SegmentLength);
        return false;
    }
    for (int i = 2; i < length; ++i) input_.byte();
    return true;
}

// The count is checked before components_ is filled, because the byte can say 255 and the array
// holds four. The picture's size and component count are stored only once the whole header is
// accepted.
bool JpegDecoder::readFrame(bool progressive) {
    if (frameSeen_) {
        fail(JpegError::UnexpectedMarker);
        return false;
    }
    const int length = input_.word();
    const int precision = input_.byte();
    const int height = input_.word();
    const int width = input_.word();
    const int count = input_.byte();
    int code = 0;
    if (precision != 8) code = JpegError::SamplePrecision;
    else if (height < 1 || height > MaxDimension) code = JpegError::Height;
    else if (width < 1 || width > MaxDimension) code = JpegError::Width;
    else if (count > 4) code = JpegError::TooManyComponents;
    else if (length != 8 + 3 * count) code = JpegError::FrameHeaderLength;
    if (code) {
        fail(code);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        Component& component = components_[i];
        component.id = input_.byte();
        const uint8_t sampling = input_.byte();
        component.h = sampling >> 4;
        component.v = sampling & 15;
        component.quantTable = input_.byte();
        if (component.quantTable > 3) {
            fail(JpegError::QuantTableNumber);
            return false;
        }
    }
    if (count != 1 && count != 3) {
        fail(JpegError::ComponentCount);
        return false;
    }
    // setUpLayout takes component 0's factors as the MCU size, so luma must have the largest ones
    // and each chroma component exactly one block per MCU.
    if (count == 1) {
        components_[0].h = components_[0].v = 1;  // one component: one block per MCU whatever it says
    } else if (!isSupportedLumaSampling(components_[0].h, components_[0].v) || components_[1].h != 1 ||
               components_[1].v != 1 || components_[2].h != 1 || components_[2].v != 1) {
        fail(JpegError::Sampling);
        return false;
    }
    frameSeen_ = true;
    progressive_ = progressive;
    width_ = width;
    height_ = height;
    componentCount_ = count;
    return true;
}

// A segment may hold several tables, each made of 1 class and number byte, 16 counts and the
// symbols. remaining tracks what the length still covers: length 31 leaves 29, the fixed part
// takes 17 and 12 symbols bring it to 0.
bool JpegDecoder::readHuffmanTables() {
    const int length = input_.word();
    if (length < 2) {
        fail(JpegError::HuffmanSegmentLength);
        return false;
    }
    int remaining = length - 2;
    while (remaining > 0) {
        if (remaining < 17) {
            fail(JpegError::HuffmanSegmentLength);
            return false;
        }
        const uint8_t classAndNumber = input_.byte();
        const int tableClass = classAndNumber >> 4, number = classAndNumber & 15;
        if (tableClass > 1 || number > 3) {
            fail(JpegError::HuffmanTableNumber);
            return false;
        }
        uint8_t counts[16];
        int total = 0;
        for (auto& count : counts) total += count = input_.byte();
        remaining -= 17;
        if (total > 255) {
            fail(JpegError::HuffmanTooManyCodes);
            return false;
        }
        if (total > remaining) {
            fail(JpegError::HuffmanSegmentLength);
            return false;
        }
        uint8_t symbols[256];
        bool symbolsFit = true;
        for (int i = 0; i < total; ++i) {
            symbols[i] = input_.byte();
            // A DC difference has at most 15 bits; a larger size would shift past the bit buffer.
            if (tableClass == 0 && symbols[i] > 15) symbolsFit = false;
        }
        remaining -= total;
        jpeg::HuffmanTable& table = tableClass == 0 ? dcTables_[number] : acTables_[number];
        if (!symbolsFit || !table.build(counts, symbols, total)) {
            fail(JpegError::HuffmanTooManyCodes);
            return false;
        }
    }
    return true;
}

bool JpegDecoder::readQuantTables() {
    const int length = input_.word();
    if (length < 2) {
        fail(JpegError::QuantSegmentTooShort);
        return false;
    }
    // A table takes 1 byte plus 64 or 128, so a length of 132 leaves 130, enough for two 8-bit
    // tables.
    int remaining = length - 2;
    while (remaining > 0) {
        const uint8_t precisionAndNumber = input_.byte();
        --remaining;
        const int precision = precisionAndNumber >> 4, number = precisionAndNumber & 15;
        if (number > 3) {
            fail(JpegError::QuantTableNumber);
            return false;
        }
        const int size = precision == 0 ? 64 : 128;
        if (precision > 1 || remaining < size) {
            fail(JpegError::QuantSegmentLength);
            return false;
        }
        for (auto& entry : quantZigzag_[number]) entry = precision ? input_.word() : input_.byte();
        quantDefined_[number] = true;
        remaining -= size;
    }
    return true;
}

bool JpegDecoder::readRestartInterval() {
    if (input_.word() != 4) {
        fail(JpegError::RestartSegmentLength);
        return false;
    }
    restartInterval_ = input_.word();
    return true;
}

// Ties each scan entry to a frame component by id and records the order in which blocks are
// interleaved. A scan with no frame before it is refused here, as componentCount_ is still 0.
bool JpegDecoder::readScanHeader() {
    const int length = input_.word();
    const int count = input_.byte();
    if (count < 1 || count > 4 || length != 6 + 2 * count) {
        fail(JpegError::ScanHeader);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const uint8_t id = input_.byte();
        const uint8_t tables = input_.byte();
        int found = -1;
        for (int c = 0; c < componentCount_; ++c)
            if (components_[c].id == id) found = c;
        for (int s = 0; s < i; ++s)
            if (scanOrder_[s] == found) found = -1;  // named twice
        if (found < 0) {
            fail(JpegError::ScanComponentUnknown);
            return false;
        }
        components_[found].dcTable = tables >> 4;
        components_[found].acTable = tables & 15;
        scanOrder_[i] = found;
    }
    scanCount_ = count;
    // Spectral selection and successive approximation mean nothing to the sequential process.
    input_.byte();
    input_.byte();
    input_.byte();
    if (!progressive_ && scanCount_ != componentCount_) {
        fail(JpegError::ScanHeader);  // only single-scan pictures are decoded
        return false;
    }
    return true;
}

bool JpegDecoder::checkScanTables() {
    for (int s = 0; s < scanCount_; ++s) {
        const Component& component = components_[scanOrder_[s]];
        if (!quantDefined_[component.quantTable]) return fail(JpegError::MissingQuantTable), false;
        if (component.dcTable > 3 || component.acTable > 3 || !dcTables_[component.dcTable].defined() ||
            !acTables_[component.acTable].defined())
            return fail(JpegError::MissingHuffmanTable), false;
    }
    // Reordering once here lets quantisers be indexed by the same row-major position as the
    // coefficients.
    for (int q = 0; q < 4; ++q)
        for (int k = 0; k < 64; ++k) quantNatural_[q][naturalOrder_[k]] = quantZigzag_[q][k];
    return true;
}

// Sizes are rounded up to whole MCUs, since blocks are decoded complete. A colour picture 100 wide
// with 2x2 luma has MCUs 16 wide, so mcusX_ = 115 / 16 = 7, the luma stride is 7 * 8 * 2 = 112 and
// the chroma stride 56.
bool JpegDecoder::setUpLayout() {
    const int hMax = components_[0].h, vMax = components_[0].v;
    const int mcuWidth = 8 * hMax;
    mcusX_ = (width_ + mcuWidth - 1) / mcuWidth;
    rowLines_ = 8 * vMax;
    int blocksPerMcu = 0;
    for (int c = 0; c < componentCount_; ++c) blocksPerMcu += components_[c].h * components_[c].v;
    if (mcusX_ * blocksPerMcu > MaxBlocksPerMcuRow) return fail(JpegError::RowTooWide), false;
    chromaShiftX_ = hMax - 1;
    chromaShiftY_ = vMax - 1;

    int reason = 0;
    for (int c = 0; c < componentCount_; ++c) {
        Component& component = components_[c];
        component.stride = mcusX_ * 8 * component.h;
        component.plane = memory_.take<uint8_t>(size_t(component.stride) * 8 * component.v, reason);
        if (!component.plane) return fail(reason), false;
    }
    if (componentCount_ == 3) {
        lineBuffer_ = memory_.take<uint8_t>(size_t((width_ + 15) & ~15) * 4, reason);
        if (!lineBuffer_) return fail(reason), false;
        int32_t** terms[] = {&chroma_.red, &chroma_.green, &chroma_.blue};
        for (int32_t** term : terms) {
            *term = memory_.take<int32_t>(size_t(components_[1].stride), reason);
            if (!*term) return fail(reason), false;
        }
    }
    linesLeft_ = height_;
    lineInRow_ = rowLines_;  // nothing decoded yet
    restartsLeft_ = restartInterval_;
    nextRestart_ = 0;
    // Entropy-coded data starts here, so the bit reader must begin empty; a marker left pending
    // would be taken for a restart marker.
    input_.resetBits();
    input_.clearMarker();
    return true;
}

// Decodes another MCU row whenever the current one is used up. Padding lines below the picture are
// not delivered: a height of 100 with 16-line rows needs 7 rows and takes 4 lines from the last.
int JpegDecoder::decodeLine(const uint8_t*& line, int& lineBytes) {
    if (!ready_) return -1;
    // Memory is released on the call after the last line, so that line's pointer stays valid until
    // then.
    if (linesLeft_ == 0) {
        ready_ = false;
        memory_.releaseAll();
        lineBuffer_ = nullptr;
        input_.detach();
        return 1;
    }
    if (lineInRow_ == rowLines_) {
        if (!decodeMcuRow()) return -1;
        lineInRow_ = 0;
        chromaRow_ = -1;
    }
    const Component& luma = components_[0];
    const uint8_t* lumaLine = luma.plane + size_t(lineInRow_) * size_t(luma.stride);
    if (componentCount_ == 1) {
        line = lumaLine;
        lineBytes = width_;
    } else {
        const int chromaRow = lineInRow_ >> chromaShiftY_;
        if (chromaRow != chromaRow_) {
            const size_t offset = size_t(chromaRow) * size_t(components_[1].stride);
            colour_.prepare(components_[1].plane + offset, components_[2].plane + offset, components_[1].stride, chroma_);
            chromaRow_ = chromaRow;
        }
        colour_.convertLine(lumaLine, chroma_, width_, chromaShiftX_ + 1, lineBuffer_);
        line = lineBuffer_;
        lineBytes = width_ * 4;
    }
    ++lineInRow_;
    --linesLeft_;
    return 0;
}

bool JpegDecoder::decodeMcuRow() {
    for (int mcu = 0; mcu < mcusX_; ++mcu) {
        if (restartInterval_) {
            // Testing before the MCU means no marker is demanded after the last one. With an
            // interval of 4, MCUs 0 to 3 use up the count and MCU 4 triggers the restart; the
            // count carries on across MCU rows.
            if (restartsLeft_ == 0 && !processRestart()) return false;
            --restartsLeft_;
        }
        for (int s = 0; s < scanCount_; ++s) {
            Component& component = components_[scanOrder_[s]];
            const uint16_t* quant = quantNatural_[component.quantTable];
            for (int by = 0; by < component.v; ++by) {
                for (int bx = 0; bx < component.h; ++bx) {
                    int64_t acSum = 0;
                    if (!decodeBlock(component, quant, coefficients_, acSum)) return false;
                    // Top-left sample of the block. With stride 112 and h 2, MCU 3 at by 1, bx 1
                    // lands at 896 + 7 * 8 = 952.
                    uint8_t* out = component.plane + size_t(by) * 8 * size_t(component.stride) +
                                   size_t(mcu * component.h + bx) * 8;
                    // A zero sum means every dequantised AC term is zero, so the DC value alone
                    // determines the block.
                    if (acSum == 0) {
                        jpeg::inverseDctDcOnly(coefficients_[0], quant[0], out, component.stride);
                    } else {
                        const int64_t sum = acSum + std::abs(int64_t(coefficients_[0]) * quant[0]);
                        jpeg::inverseDct(coefficients_, quant, sum, out, component.stride);
                    }
                    // decodeBlock skips over zero runs without writing them, so old values would
                    // leak into the next block.
                    std::memset(coefficients_, 0, sizeof coefficients_);
                }
            }
        }
    }
    if (input_.readFailed()) return fail(JpegError::ReadError), false;
    return true;
}

// Stores coefficients in row-major order and not yet dequantised; quant serves only to add up
// acSum. The caller must pass a zeroed block. The sum is 64-bit because a single product can come
// close to 2^31.
bool JpegDecoder::decodeBlock(Component& component, const uint16_t* quant, int16_t* coefficients, int64_t& acSum) {
    const jpeg::HuffmanTable& dc = dcTables_[component.dcTable];
    const jpeg::HuffmanTable& ac = acTables_[component.acTable];
    // One refill covers a whole step: a code of at most 16 bits and a value of at most 15.
    input_.ensureBits(32);
    int size = dc.decode(input_);
    int difference = 0;
    if (size) {
        difference = extendSign(input_.peekBits(size), size);
        input_.skipBits(size);
    }
    // DC is coded as the difference from the component's previous block. Unsigned 16-bit storage
    // makes a long chain of differences wrap.
    component.predictor = uint16_t(component.predictor + difference);
    coefficients[0] = int16_t(component.predictor);
    for (int k = 1; k < 64; ++k) {
        input_.ensureBits(32);
        const jpeg::HuffmanTable::Coefficient fast = ac.peekCoefficient(input_);
        // A nonzero length covers the code and its value bits together, so one skip consumes both.
        // Zero leaves long codes, end of block and bare zero runs to the path below.
        if (fast.length) {
            k += fast.run;
            if (k > 63) return fail(JpegError::CoefficientOverrun), false;
            input_.skipBits(fast.length);
            const int at = naturalOrder_[k];
            coefficients[at] = fast.value;
            acSum += std::abs(int32_t(fast.value)) * int64_t(quant[at]);
            continue;
        }
        const uint8_t runSize = ac.decode(input_);
        // The symbol packs a zero run and a value size. At k = 1, symbol 0x23 moves to k = 3,
        // which is position 16, and takes 3 value bits.
        const int run = runSize >> 4;
        size = runSize & 15;
        if (size) {
            k += run;
            if (k > 63) return fail(JpegError::CoefficientOverrun), false;
            const int at = naturalOrder_[k];
            coefficients[at] = int16_t(extendSign(input_.peekBits(size), size));
            input_.skipBits(size);
            acSum += std::abs(int32_t(coefficients[at])) * int64_t(quant[at]);
        } else {
            if (run != 15) break;  // end of block
            // Run 15 with size 0 stands for 16 zeros: 15 are added here and one by the loop's ++k.
            // From k = 48 this just fits; from 49 it overruns.
            if (k + 15 > 63) return fail(JpegError::CoefficientOverrun), false;
            k += 15;
        }
    }
    return true;
}

// The pending marker is fetched before clearMarker wipes it, and leftover bits are dropped because
// an interval starts on a byte boundary. Markers must cycle from RST0 to RST7, so after 7 the
// counter becomes (7 + 1) & 7 = 0. A fruitless search yields 0, which matches none of them.
bool JpegDecoder::processRestart() {
    uint8_t marker = input_.pendingMarker();
    input_.resetBits();
    input_.clearMarker();
    if (!marker) marker = scanForMarker(RestartSearch);
    if (marker != Rst0 + nextRestart_) return fail(JpegError::RestartMarker), false;
    nextRestart_ = (nextRestart_ + 1) & 7;
    restartsLeft_ = restartInterval_;
    for (auto& component : components_) component.predictor = 0;
    return true;
}

uint8_t JpegDecoder::scanForMarker(int limit) {
    for (int read = 0; read < limit;) {
        uint8_t value = input_.byte();
        ++read;
        if (value != 0xFF) continue;
        do {
            value = input_.byte();
            ++read;
        } while (value == 0xFF && read < limit);
        if (value != 0 && value != 0xFF) return value;
    }
    return 0;
}
