#pragma once
// Why a JPEG stream was refused. The numbers are stable: pivolta-tool prints
// them and tests compare against them.
namespace JpegError {
enum : int {
    None = 0,
    HuffmanTooManyCodes = -200,   // also a table whose code lengths do not fit
    HuffmanTableNumber = -201,
    HuffmanSegmentLength = -202,
    QuantSegmentTooShort = -203,
    QuantTableNumber = -204,
    SamplePrecision = -205,
    Height = -206,
    Width = -207,
    TooManyComponents = -208,
    FrameHeaderLength = -209,
    SegmentLength = -210,
    RestartSegmentLength = -211,
    ScanHeader = -212,
    ScanComponentUnknown = -213,
    ArithmeticCoding = -215,
    UnexpectedMarker = -216,
    NoStartOfImage = -217,
    FrameTypeUnsupported = -218,  // also answered for progressive streams once their headers are read
    QuantSegmentLength = -219,
    TooManyAllocations = -221,
    MissingQuantTable = -222,
    MissingHuffmanTable = -223,
    ComponentCount = -225,
    Sampling = -226,
    CoefficientOverrun = -227,
    RestartMarker = -228,
    RowTooWide = -229,
    ReadError = -232,
    OutOfMemory = -233,
};
}
