/*
 * Reads and writes whole files as bytes and manages temporary folders, turning failures to open or
 * write into errors that name the path.
 */
#include "bake/base/Files.h"

#include <cstdlib>
#include <fstream>

#include "bake/base/Error.h"

namespace bake {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Opening a folder for reading can succeed on Linux, hence the second test.
    if (!in || !fs::is_regular_file(file)) throw Error("cannot read " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so the check below also catches a disk that fills up
    // at the end.
    out.close();
    if (!out) throw Error("cannot write " + file.string());
}

TempFolder::TempFolder(const fs::path& parent) {
    fs::create_directories(parent);
    // mkdtemp overwrites the six X's in place, so it needs a writable string of our own.
    std::string name = fs::absolute(parent / "baking-XXXXXX");
    if (!mkdtemp(name.data())) throw Error("cannot make a folder in " + parent.string());
    path_ = name;
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace bake
