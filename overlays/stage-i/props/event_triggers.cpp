// The event trigger of the prop's mode byte +0x5E: three of its trigger entries call resident_8007E038 until that
// gives a record, then clear 0x800BF841 and make their calls, one makes its call at once, and one does nothing; two
// of them set that record's lifecycle to 3 once 0x800BF80F is nonzero.
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-i/props.h"

namespace stage_i_props {
namespace {

constexpr Table<u32> triggers{0x801092C0};
constexpr u8 mode_count = 5;

enum TriggerSubState : u8 { sub_state_0, sub_state_1, sub_state_2 };

/// The a0 and a1 of resident_8007E038; the a0 of trigger entry 0x80111598 follows item_high_flag.
constexpr s32 a0_50 = 50, a0_51 = 51, flag_clear_a0 = 52, flag_set_a0 = 53, lookup_a1 = 3;
/// The a0 of resident_80074BF8, and of resident_80074590.
constexpr s32 a0_11 = 11, a0_12 = 12;
constexpr s32 a0_132 = 132;

constexpr Ref<Prop> self{s0};
constexpr Int mode{v1}, sub_state{v1};
constexpr Ref<Actor> r{v0};

void advance_and_clear() {
    ++self->sub_state_05();
    progress_800BF841 = 0;
}

/// a0: the prop. One run of the trigger of its mode.
Answer run_event_trigger() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x801114A0, 10) {
        frame.open();
        self = a0;
        mode = self->mode_byte();
        if (mode >= mode_count) goto done;
        BLOCK(0x801114C8, 7);
        JUMP(triggers[mode])
        CASE(0x801114E4, 4) {
            if (self->sub_state_05() != sub_state_0) goto tail;
            BLOCK(0x801114F4, 2);
            CALL(resident_8007E038(a0_50, lookup_a1), 0x801114FC, 2);
            if (r == 0) goto tail;
            BLOCK(0x80111504, 1);
            a0 = a0_11;
            goto advance;
        }
        CASE(0x80111530, 4) {
            sub_state = self->sub_state_05();
            if (sub_state == sub_state_1) goto release;
            BLOCK(0x80111540, 2);
            if (sub_state != sub_state_0) goto tail;
            BLOCK(0x80111548, 2);
            JOIN(0x80111550, 2);
            CALL(resident_8007E038(a0_51, lookup_a1), 0x80111558, 2);
            self->linked_record_14() = r;
            if (r == 0) goto tail;
            BLOCK(0x80111560, 3);
            a0 = a0_12;
            goto advance;
        }
        CASE(0x8011156C, 4) {
            if (self->sub_state_05() != sub_state_0) goto tail;
            BLOCK(0x8011157C, 5);
            self->sub_state_05() = sub_state_1;
            CALL(resident_80074590(a0_132, 0, 0), 0x80111590, 2);
            goto tail;
        }
        CASE(0x80111598, 4) {
            sub_state = self->sub_state_05();
            if (sub_state == sub_state_1) goto release;
            BLOCK(0x801115A8, 2);
            if (sub_state != sub_state_0) goto tail;
            BLOCK(0x801115B0, 2);
            JOIN(0x801115B8, 5);
            a0 = flag_clear_a0;
            if (item_high_flag == 0) goto call_8007E038;
            BLOCK(0x801115CC, 1);
            a0 = flag_set_a0;
        call_8007E038:
            JOIN(0x801115D0, 2);
            CALL(resident_8007E038(a0, lookup_a1), 0x801115D8, 2);
            self->linked_record_14() = r;
            if (r == 0) goto tail;
            BLOCK(0x801115E0, 8);
            advance_and_clear();
            CALL(resident_80074590(a0_132, 0, 0), 0x80111600, 2);
            CALL(resident_8004FB20(), 0x80111608, 2);
            goto tail;
        }
        ALSO(0x80111634);
        END_JUMP

    advance:
        JOIN(0x80111508, 6);
        advance_and_clear();
        CALL(resident_80074BF8(a0), 0x80111520, 2);
        CALL(resident_8004FB20(), 0x80111528, 2);
        goto tail;

    release:
        BLOCK(0x80111610, 5);
        if (progress_800BF80F == 0) goto tail;
        BLOCK(0x80111624, 4);
        self->sub_state_05() = sub_state_2;
        self->linked_record_14()->main_state() = Life::finishing;
    tail:
        JOIN(0x80111634, 2);
        CALL(resident_800517F8(self), 0x8011163C, 2);
        self->byte_01() = 1;
    done:
        JOIN(0x80111644, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i_props

BODY(stage_i, func_801114A0, stage_i_props::run_event_trigger());
