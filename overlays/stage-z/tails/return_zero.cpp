// The tail that a neighbouring routine jumps to in order to answer 0; it jumps to its second instruction when it has
// already set the answer itself. Stages F and Z carry it at addresses of their own.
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
BODY(stage_z, func_8011A66C, answer_zero());
BODY(stage_f, func_80120C70, answer_zero());
