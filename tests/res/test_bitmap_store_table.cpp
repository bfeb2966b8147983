// The table of record headers beside the data files: the loader takes the
// headers from it when it can be believed, and a store whose table is
// missing, damaged, cut short or lying about the files loads exactly as a
// store without one (same pictures, same numbers, same alerts).
#include "res/StoreWriter.h"

#include "test_bitmap_store_support.h"

#include "gfx/DrawMode.h"

namespace {

using namespace storetest;

// What a player could see of a loaded store: every picture's kind, size and
// bytes by number, the record count and the alerts.
struct Loaded {
    int records = 0;
    int images = 0;
    std::vector<std::string> pictures;
    std::vector<std::pair<std::string, std::string>> alerts;
    bool operator==(const Loaded&) const = default;
};

std::string describe(const Image* image) {
    if (image == nullptr) return "none";
    const std::size_t pixels = std::size_t(image->width) * std::size_t(image->height);
    const std::size_t colourBytes = image->type == DrawMode::Palette ? pixels : pixels * 3;
    const Bytes colour = head(image->pixels, colourBytes);
    const Bytes mask = head(image->mask, pixels);
    std::string out = std::to_string(image->type) + ' ' + std::to_string(image->width) + 'x' +
                      std::to_string(image->height) + " key " + std::to_string(image->colourKey) + ':';
    out.append(colour.begin(), colour.end());
    out += '|';
    out.append(mask.begin(), mask.end());
    return out;
}

// Six pictures and three masks over seven data files (40 bytes at most each).
class StoreTable : public StoreFolder {
protected:
    void SetUp() override {
        StoreFolder::SetUp();
        StoreWriter writer;
        writer.addOpaque(3, 2, pattern(3, 2, 3, 1));
        writer.addKeyed(5, 1, 0xFF00FF, pattern(5, 1, 3, 2));
        writer.addMasked(4, 3, pattern(4, 3, 3, 3), pattern(4, 3, 1, 4));
        writer.addPalette(3, 3, pattern(3, 3, 1, 5), pattern(3, 3, 1, 6));
        writer.addShadow(3, 3, pattern(3, 3, 1, 7));
        writer.addMasked(1, 1, pattern(1, 1, 3, 8), pattern(1, 1, 1, 9));
        ASSERT_TRUE(writer.write(dir, 40));
        ASSERT_TRUE(fs::exists(dir / "bmdt3.bin"));
        table = readBytes(dir / "bmhd.bin");
        ASSERT_FALSE(table.empty());
    }

    Loaded loadAll() {
        alerts.clear();
        Loaded out;
        const auto store = load(2);
        out.records = store->recordCount();
        out.images = store->imageCount();
        for (int i = 0; i < store->imageCount(); ++i) out.pictures.push_back(describe(store->image(i)));
        out.alerts = alerts;
        return out;
    }

    // The store as the data files alone give it.
    Loaded loadWithoutTable() {
        const Bytes kept = readBytes(dir / "bmhd.bin");
        fs::remove(dir / "bmhd.bin");
        Loaded out = loadAll();
        writeBytes(dir / "bmhd.bin", kept);
        return out;
    }

    Bytes table;
};

// A table with its checksum made right again after a change.
Bytes resealed(Bytes bytes) {
    storeformat::writeU32(bytes.data() + 8, storeformat::checksum(bytes.data() + 12, bytes.size() - 12));
    return bytes;
}

constexpr std::size_t kLengths = 12;  // the data files' lengths start here

// Where the record headers start: after the data files' lengths.
std::size_t headersAt(const Bytes& table) { return kLengths + 8 * std::size_t(storeformat::readU16(table.data() + 4)); }

TEST_F(StoreTable, WrittenTableLoadsTheSameStoreAsTheDataFiles) {
    const Loaded withTable = loadAll();
    EXPECT_TRUE(withTable.alerts.empty());
    EXPECT_EQ(withTable.images, 6);
    EXPECT_EQ(withTable.records, 9);
    EXPECT_EQ(withTable, loadWithoutTable());
}

// The headers are taken from the table, not read again from the files: a
// table that fits the files is believed even where it differs from them.
TEST_F(StoreTable, TableThatFitsTheFilesIsBelieved) {
    // Record 1 is the keyed picture; its colour key is the header's extra.
    Bytes changed = table;
    storeformat::writeU32(changed.data() + headersAt(changed) + 10 * 1 + 6, 0x123456);
    writeBytes(dir / "bmhd.bin", resealed(changed));
    const auto store = load();
    ASSERT_NE(store->image(1), nullptr);
    EXPECT_EQ(store->image(1)->colourKey, 0x123456u);
    EXPECT_TRUE(alerts.empty());
}

struct TableDamage {
    const char* name;
    std::function<Bytes(const Bytes&)> damage;
    friend void PrintTo(const TableDamage& c, std::ostream* out) { *out << c.name; }
};

Bytes cut(const Bytes& bytes, std::size_t size) { return Bytes(bytes.begin(), bytes.begin() + long(std::min(size, bytes.size()))); }

std::vector<TableDamage> tableDamages() {
    using storeformat::writeU16;
    using storeformat::writeU64;
    return {
        {"empty", [](const Bytes&) { return Bytes{}; }},
        {"onlyTheHead", [](const Bytes& t) { return cut(t, 12); }},
        {"shortByOne", [](const Bytes& t) { return cut(t, t.size() - 1); }},
        {"shortByARecord", [](const Bytes& t) { return resealed(cut(t, t.size() - 10)); }},
        {"oneByteTooMany", [](const Bytes& t) { Bytes b = t; b.push_back(0); return resealed(b); }},
        {"otherMagic", [](const Bytes& t) { Bytes b = t; b[0] = 'X'; return b; }},
        {"flippedHeaderByte", [](const Bytes& t) { Bytes b = t; b[headersAt(b) + 13] ^= 0x10; return b; }},
        {"flippedChecksum", [](const Bytes& t) { Bytes b = t; b[9] ^= 1; return b; }},
        {"fileCountLies", [](const Bytes& t) { Bytes b = t; writeU16(b.data() + 4, 3); return resealed(b); }},
        {"recordCountLies", [](const Bytes& t) { Bytes b = t; writeU16(b.data() + 6, 8); return resealed(b); }},
        {"fileLengthLies", [](const Bytes& t) { Bytes b = t; writeU64(b.data() + kLengths + 8, 1000); return resealed(b); }},
        {"hugeFileLength", [](const Bytes& t) { Bytes b = t; writeU64(b.data() + kLengths, ~uint64_t(0)); return resealed(b); }},
        // Record sizes that no longer add up to the files' lengths.
        {"recordWider", [](const Bytes& t) { Bytes b = t; writeU16(b.data() + headersAt(b) + 2, 4); return resealed(b); }},
        {"recordHuge", [](const Bytes& t) { Bytes b = t; writeU16(b.data() + headersAt(b) + 2, 0xFFFF); writeU16(b.data() + headersAt(b) + 4, 0xFFFF); return resealed(b); }},
        {"typeOfOtherDepth", [](const Bytes& t) { Bytes b = t; writeU16(b.data() + headersAt(b), 15); return resealed(b); }},
    };
}

class StoreTableDamage : public StoreTable, public ::testing::WithParamInterface<TableDamage> {};

TEST_P(StoreTableDamage, LoadsAsWithoutTheTable) {
    const Loaded expected = loadWithoutTable();
    writeBytes(dir / "bmhd.bin", GetParam().damage(table));
    EXPECT_EQ(loadAll(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreTableDamage, ::testing::ValuesIn(tableDamages()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTable, TableThatIsAFolderIsNoTable) {
    const Loaded expected = loadWithoutTable();
    fs::remove(dir / "bmhd.bin");
    fs::create_directories(dir / "bmhd.bin");
    EXPECT_EQ(loadAll(), expected);
}

// A data file changed after the table was written: from that file on, the
// files' own headers count, and the damage shows as it would without a table.
struct FileChange {
    const char* name;
    std::function<Bytes(const Bytes&)> change;
};

TEST_F(StoreTable, DataFileOfAnotherLengthThanTheTableSaysIsReadByItsOwnHeaders) {
    const FileChange changes[] = {
        {"cut inside its record", [](const Bytes& f) { return cut(f, f.size() - 3); }},
        {"emptied", [](const Bytes&) { return Bytes{}; }},
        {"a record appended", [](const Bytes& f) { return concat({f, recordBytes(0, 1, 1, 0, {9, 9, 9})}); }},
        {"a whole other record", [](const Bytes&) { return recordBytes(14, 2, 2, 0, {1, 2, 3, 4}); }},
    };
    const Bytes original = readBytes(dir / "bmdt2.bin");
    for (const FileChange& c : changes) {
        SCOPED_TRACE(c.name);
        writeBytes(dir / "bmdt2.bin", c.change(original));
        const Loaded expected = loadWithoutTable();
        EXPECT_EQ(loadAll(), expected);
    }
}

TEST_F(StoreTable, MissingDataFileStopsTheReadingAsWithoutTheTable) {
    fs::remove(dir / "bmdt1.bin");
    const Loaded expected = loadWithoutTable();
    ASSERT_EQ(expected.alerts.size(), 1u);
    EXPECT_EQ(loadAll(), expected);
}

}  // namespace
