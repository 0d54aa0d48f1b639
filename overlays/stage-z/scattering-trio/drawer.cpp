// Draws the trio in three passes: each hands a fragment entry, the tint block and the record's rotation to
// resident_800318A0, then draws a model block address: +0x3C for fragments 0 and 2, +0x34 for fragment 1.
#include "game/copy.h"
#include "game/effects.h"
#include "overlays/stage-z/scattering-trio/trio.h"

namespace trio {
namespace {

using namespace effects;

constexpr Address tint_source = 0x8010A2A4;
constexpr Local<u32> tint_block{16};

constexpr Ref<Trio> self{s2};
constexpr Ref<Fragment> fragment{s1};
constexpr Int pass{s0}, model{a0};

Answer draw_trio() {
    constexpr Frame frame{48, 24, s0, s1, s2, s3, ra};

    ROUTINE(0x8013A548, 17) {
        frame.open();
        self = a0;
        s3 = ordering_table_page;
        copy_unaligned(tint_block.cell().address, tint_source, 4);
        fragment = self->fragments(0);
        pass = 0;
        do {
            JOIN(0x8013A58C, 4);
            CALL(resident_800318A0(fragment->position(), tint_block.cell().address, self->rotation()), 0x8013A59C, 3);
            if (pass & 1) {
                BLOCK(0x8013A5A8, 3);
                model = self->fragment_1_model_block();
            } else {
                BLOCK(0x8013A5B4, 1);
                model = self->fragments_0_2_model_block();
            }
            JOIN(0x8013A5B8, 3);
            CALL(resident_8003F698(model, ot_base_ptr, 0), 0x8013A5C4, 4);
            pass = pass + 1;
            fragment = word(fragment) + Fragment::size;
        } while (pass < fragment_count);
        BLOCK(0x8013A5D4, 7);
        v0 = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace trio

BODY(stage_z, func_8013A548, trio::draw_trio());
