// Build tool: writes one face of an OpenType font collection (.ttc) as a stand-alone
// OpenType file, choosing the face by its PostScript name. A plain font file whose face
// has that name is copied as it is.
//
//     extract-font-face <collection> <PostScript name> <output>
//
// Exit status 0 on success; 1, with a message on stderr, when the input cannot be read,
// is malformed, holds no face of that name, or the output cannot be written.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::uint32_t read16(std::span<const std::uint8_t> data, std::size_t at) {
    if (at + 2 > data.size())
        throw Malformed("read past the end of the font");
    return std::uint32_t(data[at]) << 8 | data[at + 1];
}

std::uint32_t read32(std::span<const std::uint8_t> data, std::size_t at) {
    return read16(data, at) << 16 | read16(data, at + 2);
}

void write16(Bytes& out, std::size_t at, std::uint32_t value) {
    out[at] = std::uint8_t(value >> 8);
    out[at + 1] = std::uint8_t(value);
}

void write32(Bytes& out, std::size_t at, std::uint32_t value) {
    write16(out, at, value >> 16);
    write16(out, at + 2, value & 0xFFFF);
}

std::uint32_t tag(const char (&name)[5]) {
    return std::uint32_t(std::uint8_t(name[0])) << 24 | std::uint32_t(std::uint8_t(name[1])) << 16 |
           std::uint32_t(std::uint8_t(name[2])) << 8 | std::uint8_t(name[3]);
}

// OpenType checksum: the sum of the big-endian 32-bit words, the last one zero-padded.
std::uint32_t checksum(std::span<const std::uint8_t> data) {
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < data.size(); at += 4) {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4; ++i)
            word = word << 8 | (at + i < data.size() ? data[at + i] : 0);
        sum += word;
    }
    return sum;
}

struct Table {
    std::uint32_t tag;
    std::uint32_t checksum;
    std::span<const std::uint8_t> data;
};

// The tables of the face whose table directory starts at offset; table offsets count
// from the start of file.
std::vector<Table> readTables(std::span<const std::uint8_t> file, std::size_t offset) {
    const std::uint32_t count = read16(file, offset + 4);
    std::vector<Table> tables;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t record = offset + 12 + 16 * i;
        const std::uint32_t start = read32(file, record + 8);
        const std::uint32_t length = read32(file, record + 12);
        if (std::uint64_t(start) + length > file.size())
            throw Malformed("a table runs past the end of the font");
        tables.push_back(
            {read32(file, record), read32(file, record + 4), file.subspan(start, length)});
    }
    return tables;
}

std::optional<std::span<const std::uint8_t>> findTable(const std::vector<Table>& tables,
                                                       std::uint32_t wanted) {
    const auto found = std::ranges::find(tables, wanted, &Table::tag);
    if (found == tables.end())
        return std::nullopt;
    return found->data;
}

// The face's PostScript name (name ID 6) from a Macintosh Roman or Windows Unicode record.
std::string postScriptName(const std::vector<Table>& tables) {
    const auto name = findTable(tables, tag("name"));
    if (!name)
        return {};
    const std::span<const std::uint8_t> table = *name;
    const std::uint32_t count = read16(table, 2);
    const std::uint32_t storage = read16(table, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t record = 6 + 12 * i;
        const std::uint32_t platform = read16(table, record);
        const std::uint32_t nameId = read16(table, record + 6);
        const std::uint32_t length = read16(table, record + 8);
        const std::size_t start = storage + read16(table, record + 10);
        if (nameId != 6 || (platform != 1 && platform != 3))
            continue;
        if (start + length > table.size())
            throw Malformed("a name runs past the end of its table");
        std::string text;
        const std::size_t step = platform == 3 ? 2 : 1; // UTF-16BE; PostScript names are ASCII
        for (std::size_t at = start + step - 1; at < start + length; at += step)
            text.push_back(char(table[at]));
        return text;
    }
    return {};
}

// A stand-alone font of the tables: directory, then each table 4-byte aligned, then the
// whole-file checksum adjustment of the head table.
Bytes writeFont(std::uint32_t sfntVersion, std::span<const std::uint8_t> directoryHeader,
                const std::vector<Table>& tables) {
    const std::size_t directorySize = 12 + 16 * tables.size();
    Bytes out(directorySize);
    write32(out, 0, sfntVersion);
    std::copy(directoryHeader.begin() + 4, directoryHeader.begin() + 12, out.begin() + 4);
    std::size_t headAt = 0;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const Table& table = tables[i];
        const std::size_t at = out.size();
        if (table.tag == tag("head"))
            headAt = at;
        out.insert(out.end(), table.data.begin(), table.data.end());
        out.resize((out.size() + 3) & ~std::size_t(3));
        const std::size_t record = 12 + 16 * i;
        write32(out, record, table.tag);
        write32(out, record + 4, table.checksum);
        write32(out, record + 8, std::uint32_t(at));
        write32(out, record + 12, std::uint32_t(table.data.size()));
    }
    if (headAt == 0 || headAt + 12 > out.size())
        throw Malformed("the face has no head table");
    write32(out, headAt + 8, 0);
    write32(out, headAt + 8, 0xB1B0AFBA - checksum(out));
    return out;
}

Bytes extractFace(const Bytes& file, const std::string& wanted) {
    if (read32(file, 0) != tag("ttcf")) {
        if (postScriptName(readTables(file, 0)) != wanted)
            throw Malformed("the font's face is not " + wanted);
        return file;
    }
    const std::uint32_t faces = read32(file, 8);
    for (std::uint32_t face = 0; face < faces; ++face) {
        const std::uint32_t offset = read32(file, 12 + 4 * face);
        const std::vector<Table> tables = readTables(file, offset);
        if (postScriptName(tables) == wanted)
            return writeFont(read32(file, offset), std::span(file).subspan(offset, 12), tables);
    }
    throw Malformed("the collection holds no face " + wanted);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <collection> <PostScript name> <output>\n", argv[0]);
        return 1;
    }
    std::ifstream input(argv[1], std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    if (!input.is_open() || input.bad() || file.empty()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    try {
        const Bytes face = extractFace(file, argv[2]);
        std::ofstream output(argv[3], std::ios::binary | std::ios::trunc);
        output.write(reinterpret_cast<const char*>(face.data()), std::streamsize(face.size()));
        if (!output.flush()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
            return 1;
        }
    } catch (const Malformed& error) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], error.what());
        return 1;
    }
    return 0;
}
