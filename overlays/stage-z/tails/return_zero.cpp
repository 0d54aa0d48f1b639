// The tail that a neighbouring routine jumps to in order to answer 0; it jumps to its second line when it has already
// set the answer itself.
#include "runtime/blocks.h"

namespace {

using namespace psx;

Answer answer_zero() {
    ROUTINE(0x8011CD24, 3) {
        v0 = 0;
        ENTRY(0x8011CD28, 2);
        return ret();
    }
}

}  // namespace

BODY(stage_z, func_8011CD24, answer_zero());
