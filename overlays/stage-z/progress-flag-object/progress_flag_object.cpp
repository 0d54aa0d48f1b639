// An object tied to bit 0 of progress byte 0x800BF9BA: until that bit is set it keeps a companion record of variant 0
// and, in its hit test, advances +0x32 and +0x58 until resident_80049250 answers a hit; the hit counts up the
// companion's +0x5E and sets the bit. With the bit already set it places a companion of variant 1 at its position.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z::progress_flag_object {
namespace {

/// The record at +0xC0, whose word +0x40 the hit hands to resident_80027144.
struct LinkedRecord : Record {
    FIELD(u32, word_40, 0x40)
};

struct ProgressFlagObject : Actor {
    FIELD(Ptr<Actor>, variant_0_companion, 0x10)  // whose mode byte +0x5E the hit counts up
    FIELD(u8, byte_05, 0x05)                      // the hit test runs while it is 2 or 3
    FIELD(Ptr<LinkedRecord>, link, 0xC0)
};

/// Bits of the flag byte, progress_800BF9BA.
struct FlagBits {
    enum : u8 {
        hit = 1,                    // set by the hit: the set-up then goes straight to the resident step
        no_variant_1_companion = 2  // no variant 1 companion is created
    };
};

enum State : u8 { setting_up, live, hit_test, resident_step_only };
/// The mode that func_80112CD8 stores in the companion's +0x5E: 0 for the variant 0 companion, 1 for the variant 1.
enum CompanionMode : u8 { companion_mode_0, companion_mode_1 };

constexpr u8 set_up_kind_active = 1, lowest_tested_05 = 2, highest_tested_05 = 3;
constexpr int set_up_a1 = 12, set_up_a2 = 91;
constexpr u16 step_58 = 0x200, step_32 = 0x20;
constexpr s32 call_80027144_a2 = 2048, call_80027144_a3 = 24;
constexpr int call_80074590_a0 = 131, call_80074590_a1 = 8;

constexpr Ref<ProgressFlagObject> self{s0};
constexpr Int answer{v0};

/// Its record once resident_80051B70 has answered 0: +0x86 and +0x84 are read back as they are stored, for their
/// difference.
void prepare() {
    self->kind_active_byte() = set_up_kind_active;
    self->extents(0) = 64;
    self->extents(3) = 128;
    const s16 extent_3_read = self->extents(3);
    self->extents(2) = 128;
    const s16 extent_2_read = self->extents(2);
    self->extents(1) = 128;
    const u8 life = self->lifecycle_byte();
    self->flag_29() = 0;
    self->half_54() = 0;
    self->half_58() = 0;
    self->lifecycle_byte() = life + 1;
    a0 = self, a1 = extent_3_read - extent_2_read, a2 = 0, a3 = 0;
}

Answer behave() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int life{v1}, flags{v1}, byte_05{v1};
    constexpr Ref<Actor> companion{v0};

    ROUTINE(0x80120160, 8) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        RUN(0x80120180, 0x801201AC, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(setting_up) {
            BLOCK(0x801201B4, 5);
            flags = progress_800BF9BA;
            if (!(flags & FlagBits::hit)) {
                BLOCK(0x801201C8, 3);
                // stage Z: the object "creates a companion record" through it.
                CALL(spawn_four_variant_object(self, companion_mode_0), 0x801201D4, 2);
                self->variant_0_companion() = companion;
                BLOCK(0x80120220, 4);
                CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x80120230, 2);
                if (answer) goto leave;
                BLOCK(0x80120238, 20);
                prepare();
                CALL(resident_80041194(self, a1, 0, 0), 0x80120288, 2);
                goto leave;
            }
            BLOCK(0x801201DC, 2);
            if (flags & FlagBits::no_variant_1_companion) {
                BLOCK(0x80120218, 2);
                self->lifecycle_byte() = resident_step_only;
                goto leave;
            }
            JOIN(0x801201E4, 3);
            CALL(spawn_four_variant_object(self, companion_mode_1), 0x801201F0, 10);
            // The game writes through the answer unseen; when func_80112CD8 answers 0 there is nowhere to write the
            // position.
            if (companion) {
                companion->x() = self->x();
                companion->y() = self->y();
                companion->z() = self->z();
            }
            self->lifecycle_byte() = resident_step_only;
            goto leave;
        }
        WHEN(hit_test) {
            BLOCK(0x80120290, 5);
            byte_05 = s8(self->byte_05());
            if (byte_05 >= highest_tested_05 + 1) goto live_step;
            BLOCK(0x801202A4, 2);
            if (byte_05 < lowest_tested_05) goto live_step;
            BLOCK(0x801202AC, 7);
            self->half_58() = self->half_58() + step_58;
            self->y() = u16(self->y()) + step_32;
            CALL(resident_8004766C(self), 0x801202C8, 8);
            // The difference is taken to a halfword here, unlike the set-up's.
            CALL(resident_80049250(self, 0, s16(stage_objects::half_86_less_84(self))), 0x801202E8, 2);
            if (!answer) goto live_step;
            BLOCK(0x801202F0, 11);
            if (Ptr<Actor> companion_0 = self->variant_0_companion()) ++companion_0->mode_byte();
            CALL(resident_80027144(self->link()->word_40(), self->position(), call_80027144_a2, call_80027144_a3),
                 0x8012031C, 11);
            self->lifecycle_byte() = resident_step_only;
            progress_800BF9BA = progress_800BF9BA | FlagBits::hit;
            CALL(resident_80074590(call_80074590_a0, call_80074590_a1, 0), 0x80120348);
        }
        WHEN(live) {
        live_step:
            BLOCK(0x80120348, 2);
            CALL(resident_8007778C(self), 0x80120350, 2);
            CALL(resident_800517F8(self), 0x80120358, 2);
        }
        WHEN(resident_step_only) {
            BLOCK(0x80120360, 2);
            CALL(resident_8007A624(self), 0x80120368);
        }
    leave:
        BLOCK(0x80120368, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::progress_flag_object

BODY(stage_z, func_80120160, stage_z::progress_flag_object::behave());
