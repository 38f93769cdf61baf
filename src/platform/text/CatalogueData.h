#pragma once
// The catalogue files as compiled into the program (generated source).
#include <string_view>

namespace plat::text {

struct EmbeddedFile {
    const char* language;   // file name without extension: "fi", "en", "sv", "de"
    std::string_view data;  // UTF-8 text of the file
};

// The files, ended by an entry with an empty language name.
const EmbeddedFile* embeddedCatalogueFiles();

}  // namespace plat::text
