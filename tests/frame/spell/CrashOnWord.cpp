// Put before Hunspell in the spell worker (LD_PRELOAD) by the tests: a
// Hunspell that crashes on one word and never answers on another, as a
// hostile page's word could make it, and is itself for every other word.
#include <hunspell/hunspell.hxx>

#include <csignal>
#include <dlfcn.h>
#include <unistd.h>

bool Hunspell::spell(const std::string& word, int* info, std::string* root)
{
    if (word == "Kaboom") ::raise(SIGSEGV);
    if (word == "Stuckword")
        for (;;) ::pause();
    // Hunspell's own, the next definition after this one.
    using TSpell = bool (*)(Hunspell*, const std::string&, int*, std::string*);
    static const auto Own = reinterpret_cast<TSpell>(
        ::dlsym(RTLD_NEXT, "_ZN8Hunspell5spellERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPiPS5_"));
    return Own(this, word, info, root);
}
