#pragma once
// Every picture of the game lives in one bitmap store, read once at start-up
// from a folder ("bmst.bin" and "bmdt<N>.bin", layout in res/StoreFormat.h)
// and kept for the whole run. The blitters draw straight from the data files
// mapped into memory (platform/MappedFile.h): start-up reads only the record headers,
// all at once from the table beside the data files (res/RecordTable.h) or, for
// a store without a table it can believe, one by one from the files (not the
// mappings), and a picture's pages come in when drawn.
//
// Image numbers: the stored pictures (records of types 0, 1, 2, 12 and 14) get
// 0, 1, 2, ... in record order; mask records (type 15) get none. imageCount()
// counts every record of types 0..14, so records of the drawing-mode types
// (3..11, 13: 24-bit data, no picture) leave empty numbers at the end. After
// them come the run-time slots: slot k is image number imageCount() + k. A
// run-time slot holds a picture made while the game runs (a decoded photo, an
// off-screen canvas); a sprite that names a slot's number shows whatever the
// slot holds when it is drawn.
//
// Damaged data never crashes the loader and loses as little as it can: a
// record with a garbage size or an unfit mask loses only its own picture (its
// number stays, empty, so later pictures keep theirs); a data file that is
// missing or ends inside a record ends the reading there. Each damaged file is
// named once through the alert hook, and the game goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/Image.h"

// Shows a message box; the loader itself knows no window system.
using StoreAlert = std::function<void(const std::string& text, const std::string& caption)>;

class BitmapStore {
public:
    BitmapStore(const BitmapStore&) = delete;
    BitmapStore& operator=(const BitmapStore&) = delete;
    ~BitmapStore();

    // Stored picture or run-time slot by image number; null for an empty slot,
    // an empty number (damaged or drawing-mode record) or a number the store
    // does not have.
    Image* image(int index) const;

    // Puts a new picture built on the given buffers (allocating the ones its
    // type needs when none is given) into run-time slot `slot`, or into the
    // first empty slot when slot is -1, releasing what was there. Answers the
    // slot, or -1 when the slot does not exist or none is empty.
    int addImage(int width, int height, uint32_t colourKey, uint8_t type, PixelBufferRef pixels,
                 PixelBufferRef mask, int slot);
    void releaseImage(int slot);

    // A canvas: an opaque run-time picture of one colour in slot `slot` (or
    // the first empty one when -1), answered as addImage answers. It is made
    // and painted only when image() first asks for it, so a canvas that is
    // drawn into only when its dialog or tip opens costs start-up neither
    // memory nor page faults; everything that reads or writes it asks for it
    // first, so what it shows is the same as if it had been painted at once.
    int addCanvas(int width, int height, uint32_t colour, int slot);
    // The picture in run-time slot `slot` reads as `colour` all over from its
    // next use on (the next image() of it). Nothing for an empty slot.
    void paintOnFirstUse(int slot, uint32_t colour);

    int fileCount() const { return fileCount_; }      // as the index file says
    int recordCount() const { return int(recordBuffers_.size()); }  // records read
    int imageCount() const { return imageCount_; }    // stored pictures
    int runtimeCount() const { return runtimeCount_; }
    const std::string& folder() const { return folder_; }  // empty: the current folder

    // The record's data, held once by the store and once by each picture built
    // on it; null for a record the store does not have.
    PixelBufferRef recordBuffer(int record) const {
        if (record < 0 || record >= recordCount()) return nullptr;
        return recordBuffers_[std::size_t(record)];
    }

private:
    friend class BitmapStoreLoader;
    friend std::unique_ptr<BitmapStore> loadBitmapStore(const char*, int, const StoreAlert&);
    BitmapStore(std::string folder, int runtimeCount);

    std::string folder_;
    int fileCount_ = 0;
    int imageCount_ = 0;
    int runtimeCount_ = 0;
    std::vector<PixelBufferRef> recordBuffers_;
    // A run-time slot waiting for its first use: a canvas to make, or a
    // picture to paint.
    struct PendingPaint {
        bool pending = false;
        int16_t width = 0;  // of the canvas to make when the slot holds no picture
        int16_t height = 0;
        uint32_t colour = 0;
    };
    int firstEmptySlot() const;
    void paintPending(int slot) const;

    // Mutable: image() makes and paints a pending canvas on its first use,
    // which changes nothing that a caller can see.
    mutable std::vector<std::unique_ptr<Image>> images_;  // stored pictures, then the run-time slots
    mutable std::vector<PendingPaint> pending_;            // by run-time slot
    mutable int pendingCount_ = 0;
};

// Loads the store in folder (null or "" for the current folder) with
// runtimeCount run-time slots. Answers null only when memory runs out; an
// unreadable index file gives an empty store and the alert
// "Cannot open file bmst.bin!", a missing or damaged data file one alert
// "Cannot open file <path>" and a store without its damaged records (and,
// when the file was missing or cut short, without the records after it).
std::unique_ptr<BitmapStore> loadBitmapStore(const char* folder, int runtimeCount,
                                             const StoreAlert& alert = {});
