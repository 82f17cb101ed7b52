#pragma once

namespace qb {

/// While it lives, what is printed on standard error goes to the debug trace instead. Graphics and
/// sound drivers print a page of their own when they fail to start, where the user needs one line.
class LibraryChatter {
public:
    LibraryChatter();
    ~LibraryChatter();
    LibraryChatter(const LibraryChatter&) = delete;
    LibraryChatter& operator=(const LibraryChatter&) = delete;

private:
    int standardError_;
    int collected_;
};

}  // namespace qb
