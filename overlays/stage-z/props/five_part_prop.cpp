// The prop of five parts, which lets an effect off at each part once two progress flags allow it.
#include "overlays/stage-z/props/props.h"

namespace stage_z_props {
namespace {

// Both the least object_stack_count that the set-up accepts and the number of parts it then makes.
constexpr u8 part_total = 5;
constexpr Table<PropPartEntry> part_table{0x8013F310};
constexpr s32 set_part_argument = 12, part_id = 14;

/// On the first run step a zero progress byte 0x800BF926 arms the effects and any other value marks them done; armed,
/// they wait for the bit.
constexpr u8 effects_bit = 0x80;  // of progress_800BF9C0

// Values of sub_state_05. A step moves 0 to 1 or straight to 99, and 1 to 99 once the bit is set.
// 99 matches neither test in the run routine, so from then on a step does just its closing work.
enum Effects : u8 { starting, armed, effects_done = 99 };

constexpr s32 part_effect = 1557, effect_call = 56, effect_call_second = 13;
// Subtracted from the part's y: a part at y -12000 gets its effect at -12100.
constexpr s16 effect_y_less = 100;

struct EffectRecord : Actor {
    FIELD(s16, position_x, 0x50)
    FIELD(s16, position_y, 0x52)
    FIELD(s16, position_z, 0x54)
    FIELD(s16, half_58, 0x58)
    FIELD(s16, half_5A, 0x5A)
    FIELD(s16, half_5C, 0x5C)
};

/// Ends the prop at once when object_stack_count is below 5.
Answer build_five_parts_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Prop> self{s3};
    constexpr Cursor<PartLink> link{s0};
    constexpr Cursor<PropPartEntry> entry{s1};
    constexpr Int made{s2};
    constexpr Ref<Part> part{v0};

    ROUTINE(0x8012ECA0, 13) {
        frame.open();
        self = a0;
        // Tested before the first part is asked for, so a refusal writes nothing but the lifecycle
        // byte and also skips the resident_800517F8 call.
        if (object_stack_count < part_total) {
            BLOCK(0x8012ECD4, 2);
            self->lifecycle_byte() = PropLife::ending;
            goto finish;
        }
        BLOCK(0x8012ECDC, 12);
        // Has to be stored before the loop, whose end test reads the count back from the prop.
        self->part_count() = part_total;
        self->part_count_copy() = part_total;
        self->flags_0D() = 0;
        self->byte_0B() = 0;
        clear_rotation(self);
        made = 0;
        // The walker starts at the prop itself because PartLink::part lies at +0xC0 and one step
        // is 4 bytes. On the third pass made is 2, the part word is prop +0xC8 and the entry, 12
        // bytes a step, is at 0x8013F328.
        link = self;
        entry = part_table.address;
        do {
            JOIN(0x8012ED0C, 3);
            CALL(resident_8007AAE8(), 0x8012ED18, 30);
            // The new part arrives in v0, which later calls reuse, so the prop's own word has to
            // hold it from here on.
            link->part() = part;
            part->half_06() = -1;
            copy_part_entry(link->part(), entry);
            CALL(resident_80051B04(link->part(), set_part_argument, part_id), 0x8012ED90, 5);
            ++made;
            ++entry;
            ++link;
        } while (made < self->part_count());
        BLOCK(0x8012EDA4, 2);
        CALL(resident_800517F8(self), 0x8012EDAC);
    finish:
        BLOCK(0x8012EDAC, 7);
        return frame.ret();
    }
}

/// Answers 1.
Answer run_five_parts_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Prop> self{s2};
    constexpr Cursor<PartLink> link{s0};
    constexpr Int done_count{s1}, sub_state{v1};
    constexpr Ref<EffectRecord> effect{v0};

    ROUTINE(0x8012EDC8, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state_05();
        if (sub_state != starting) {
            BLOCK(0x8012EDEC, 2);
            if (sub_state == armed) goto wait_for_bit;
            BLOCK(0x8012EDF4, 2);
            goto closing;
        }
        BLOCK(0x8012EDFC, 5);
        if (progress_800BF926 != 0) {
            BLOCK(0x8012EE10, 2);
            self->sub_state_05() = effects_done;
        } else {
            BLOCK(0x8012EE18, 2);
            self->sub_state_05() = armed;
        }
        goto closing;

    wait_for_bit:
        BLOCK(0x8012EE20, 5);
        if (!(progress_800BF9C0 & effects_bit)) goto closing;
        BLOCK(0x8012EE34, 4);
        link = self;
        done_count = 0;
        // The loop tests its count at the bottom, so a prop without parts is kept out here and
        // goes straight to effects_done.
        if (self->part_count() != 0) {
            do {
                BLOCK(0x8012EE44, 3);
                CALL(resident_800310F4(part_effect, 0), 0x8012EE50, 2);
                // On a null answer that part goes without its effect and the loop moves on. The
                // sub-state becomes 99 after the loop, so nothing is tried again.
                if (effect) {
                    BLOCK(0x8012EE58, 28);
                    effect->byte_03() = 0;
                    raise_byte_28_top_bit(effect);
                    effect->position_x() = link->part()->x();
                    effect->position_y() = link->part()->y() - effect_y_less;
                    effect->half_58() = 15744;
                    effect->half_5A() = -7912;
                    effect->half_5C() = 10370;
                    effect->position_z() = link->part()->z();
                    CALL(resident_80074590(effect_call, effect_call_second, 0), 0x8012EEC8);
                }
                BLOCK(0x8012EEC8, 5);
                ++done_count;
                ++link;
            } while (done_count < self->part_count());
        }
        BLOCK(0x8012EEDC, 2);
        self->sub_state_05() = effects_done;
    closing:
        JOIN(0x8012EEE4, 2);
        // All paths meet here, so the prop gets this call and its shown flag whether or not
        // effects were let off.
        CALL(resident_800517F8(self), 0x8012EEEC, 8);
        return frame.ret(set_shown_flag(self));
    }
}

}  // namespace
}  // namespace stage_z_props

BODY(stage_z, func_8012ECA0, stage_z_props::build_five_parts_body());
BODY(stage_z, func_8012EDC8, stage_z_props::run_five_parts_body());
