/*
 * Opens shared libraries and finds symbols in them, with one implementation for Windows and one
 * for ELF systems, of which one is compiled. `open_library()` comes first; the other functions
 * take the raw pointer from its handle, which must still be alive. Exported names come from the
 * mapped image on Windows, but from the library's file on ELF.
 */
#include "host/library.h"

#include "host/module.h"

#ifdef _WIN32

#include <windows.h>

namespace host {

const char* const Module::extension = ".dll";

std::shared_ptr<void> open_library(const std::filesystem::path& path) {
    SetErrorMode(SEM_FAILCRITICALERRORS);  // no dialog box to wait on
    // A full path keeps the system from searching its own folders for the name, and `LoadLibraryW`
    // wants backslashes in it.
    const HMODULE library = LoadLibraryW(std::filesystem::absolute(path).make_preferred().c_str());
    if (!library) {
        // Read at once, because building the message could overwrite the system's last error.
        const DWORD reason = GetLastError();
        throw Error("cannot load " + path.string() + ": system error " + std::to_string(reason));
    }
    return {library, [](void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }};
}

void* find_symbol(void* library, const std::string& name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name.c_str()));
}

std::vector<std::string> exported_names(void* library) {
    // A module handle is the address at which the image is mapped. The offsets in its headers
    // count from there, so each is added to `image`.
    const auto* image = static_cast<const char*>(library);
    const auto* stub = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + stub->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    // Without an export table the offset would be meaningless.
    if (directory.Size == 0) return {};

    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(image + directory.VirtualAddress);
    const auto* offsets = reinterpret_cast<const DWORD*>(image + exports->AddressOfNames);
    std::vector<std::string> names;
    // Functions exported by ordinal alone have no entry in this table and are left out.
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) names.emplace_back(image + offsets[i]);
    return names;
}

// A module for Windows keeps no symbols of its own.
void* find_own_symbol(void*, const std::string&) { return nullptr; }

}  // namespace host

#else

#include <dlfcn.h>
#include <link.h>

#include <fstream>

namespace host {
namespace {

template <class T>
std::vector<T> read_array(std::ifstream& file, u64 offset, u64 bytes) {
    // A remainder smaller than one item is dropped. `T` must be a plain structure, since its bytes
    // are read straight from the file.
    std::vector<T> items(bytes / sizeof(T));
    file.seekg(std::streamoff(offset));
    file.read(reinterpret_cast<char*>(items.data()), std::streamsize(items.size() * sizeof(T)));
    // One test covers a file that didn't open, a failed seek and a short read.
    if (!file) throw Error("cannot read a library's export table");
    return items;
}

}  // namespace

const char* const Module::extension = ".so";

std::shared_ptr<void> open_library(const std::filesystem::path& path) {
    // `RTLD_NOW` makes an unresolved function fail here and not in the middle of a run.
    // `RTLD_LOCAL` keeps modules that export the same names, such as `overlay_init`, from being
    // bound to each other.
    void* library = dlopen(std::filesystem::absolute(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw Error("cannot load " + path.string() + ": " + dlerror());
    return {library, dlclose};
}

void* find_symbol(void* library, const std::string& name) { return dlsym(library, name.c_str()); }

// The loaded image doesn't say how many symbols it has, so the table is read from the file.
std::vector<std::string> exported_names(void* library) {
    link_map* map = nullptr;
    if (dlinfo(library, RTLD_DI_LINKMAP, &map) != 0) throw Error(dlerror());
    std::ifstream file(map->l_name, std::ios::binary);
    const Elf64_Ehdr header = read_array<Elf64_Ehdr>(file, 0, sizeof(Elf64_Ehdr)).front();
    const auto sections = read_array<Elf64_Shdr>(file, header.e_shoff, header.e_shnum * sizeof(Elf64_Shdr));

    std::vector<std::string> names;
    for (const Elf64_Shdr& section : sections) {
        if (section.sh_type != SHT_DYNSYM) continue;
        // For a symbol table, `sh_link` is the index of the section that holds its names.
        const Elf64_Shdr& strings = sections.at(section.sh_link);
        const auto text = read_array<char>(file, strings.sh_offset, strings.sh_size);
        // Undefined symbols are those the library imports, so they are skipped.
        for (const Elf64_Sym& symbol : read_array<Elf64_Sym>(file, section.sh_offset, section.sh_size))
            if (symbol.st_shndx != SHN_UNDEF) names.emplace_back(&text.at(symbol.st_name));
    }
    return names;
}

void* find_own_symbol(void* library, const std::string& name) {
    link_map* map = nullptr;
    if (dlinfo(library, RTLD_DI_LINKMAP, &map) != 0) throw Error(dlerror());
    std::ifstream file(map->l_name, std::ios::binary);
    const Elf64_Ehdr header = read_array<Elf64_Ehdr>(file, 0, sizeof(Elf64_Ehdr)).front();
    const auto sections = read_array<Elf64_Shdr>(file, header.e_shoff, header.e_shnum * sizeof(Elf64_Shdr));
    for (const Elf64_Shdr& section : sections) {
        // Unlike the dynamic table that `dlsym` searches, this one also lists static variables. A
        // stripped file has none, and the answer is null.
        if (section.sh_type != SHT_SYMTAB) continue;
        const auto text =
            read_array<char>(file, sections.at(section.sh_link).sh_offset, sections.at(section.sh_link).sh_size);
        for (const Elf64_Sym& symbol : read_array<Elf64_Sym>(file, section.sh_offset, section.sh_size)) {
            // The first defined match wins. Its value is relative to the load address: 0x4010 in a
            // library loaded at 0x7F0000000000 lies at 0x7F0000004010.
            if (symbol.st_shndx != SHN_UNDEF && symbol.st_name < text.size() && name == &text[symbol.st_name])
                return reinterpret_cast<void*>(map->l_addr + symbol.st_value);
        }
    }
    return nullptr;
}

}  // namespace host

#endif
