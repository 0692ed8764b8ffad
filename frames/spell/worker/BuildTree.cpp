// Linked into programs of the build tree (tests, benchmarks), which do not
// sit beside the worker as the program does: the speller is told, before
// main, where the build put it.
#include "frames/spell/Speller.h"

namespace {
const bool Registered = (Orvane::Spell::TSpeller::SetWorkerProgram(ORVANE_SPELL_IN_BUILD), true);
}
