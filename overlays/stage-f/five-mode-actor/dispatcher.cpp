// The five-mode actor's behaviour routine: its set-up, and its running frames, which reach the mode routine through a
// table of call blocks.
#include "overlays/stage-f/five-mode-actor/five_mode_actor.h"

namespace stage_f_five_mode {
namespace {

constexpr Table<u32> mode_call_blocks{0x80109A68};  // the five call blocks below
constexpr Routine mode_0{0x8012791C}, mode_1{0x80127B20}, mode_2{0x80127CC0}, mode_3{0x80127EB8}, mode_4{0x801281C4};

constexpr s32 resident_800519E0_a1 = 15;
constexpr Cell<u32> set_up_word = resource_ptr_table[34], resource_word = resource_ptr_table[14];
constexpr Address table_801319D8 = 0x801319D8;
constexpr u8 byte_0B_value = 64;
constexpr s16 half_80_value = 128, half_84_value = 160, half_86_value = 273;

// The main state picks one of three paths: set-up, a running frame or the call to
// resident_8007A624. Any other value returns without changing the actor.
Answer five_mode_actor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<FiveModeActor> self{s0};
    constexpr Int running{s1}, mode_count{s2}, state{v1}, test{v0}, mode{v1};

    ROUTINE(0x801283C0, 10) {
        frame.open();
        self = a0;
        running = Life::running;
        state = self->main_state();
        test = state < 2;
        if (word(state) == word(running)) goto run;
        BLOCK(0x801283E8, 2);
        if (test == 0) goto later_states;
        BLOCK(0x801283F0, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x801283F8, 2);
        goto finish;

    later_states:
        BLOCK(0x80128400, 3);
        if (state == Life::state_3) goto call_8007A624;
        BLOCK(0x8012840C, 2);
        goto finish;

    set_up:
        BLOCK(0x80128414, 9);
        CALL(resident_800519E0(self, resident_800519E0_a1, set_up_word, table_801319D8), 0x80128438, 2);
        // A nonzero answer returns before any field below is written and leaves the main state
        // alone, so the next call tries the same set-up again.
        if (v0 != 0) goto finish;
        BLOCK(0x80128440, 7);
        self->resource() = resource_word;
        CALL(resident_object_set_state_table(self, stage_f_state_table, resident_800A3D18), 0x8012845C, 35);
        self->byte_0B() = byte_0B_value;
        self->half_80() = half_80_value;
        self->half_82() = 2 * half_80_value;
        self->half_84() = half_84_value;
        self->half_86() = half_86_value;
        self->half_58() = 0;
        self->half_54() = 0;
        // The two bytes pick the first mode: 0x800BF8DA short of 255 gives mode 0, whatever the
        // other byte reads. With it at 255, 0x800BF8D9 decides between mode 1 and, when it reads
        // 255 too, mode 2.
        if (progress_800BF8DA != progress_255) {
            self->mode() = Mode::mode_0;
        } else if (progress_800BF8D9 == progress_255) {
            self->mode() = Mode::mode_2;
        } else {
            self->mode() = Mode::mode_1;
        }
        self->trigger_code() = 0;
        // The set-up call stops here, so the chosen mode routine first runs on the next call.
        self->main_state() = self->main_state() + 1;
        goto finish;

    run:
        BLOCK(0x801284E8, 9);
        mode_count = Mode::count;
        // The mode is read once per frame. When a mode routine writes a new one, the routine for
        // it starts on the next frame.
        mode = self->mode();
        // The table has five entries, so a mode of 5 or more must not reach the jump. Such a frame
        // still goes through the tail.
        if (u32(mode) >= u32(mode_count)) goto tail;
        JUMP(mode_call_blocks[mode])
        CASE(0x8012850C, 2) {
            CALL(mode_0(self), 0x80128514, 2);
            goto tail;
        }
        CASE(0x8012851C, 2) {
            CALL(mode_1(self), 0x80128524, 2);
            goto tail;
        }
        CASE(0x8012852C, 2) {
            CALL(mode_2(self), 0x80128534, 2);
            goto tail;
        }
        CASE(0x8012853C, 2) {
            CALL(mode_3(self), 0x80128544, 2);
            goto tail;
        }
        CASE(0x8012854C, 2) {
            CALL(mode_4(self), 0x80128554);
            goto tail;
        }
        END_JUMP

    tail:
        BLOCK(0x80128554, 4);
        // The mode routines set this byte to 1 on the frames in which they run a table.
        if (self->byte_01() == 0) goto clear_trigger_code;
        BLOCK(0x80128564, 2);
        CALL(resident_800518FC(self), 0x8012856C);
    clear_trigger_code:
        BLOCK(0x8012856C, 2);
        // Clearing the code after the mode routine gives a trigger exactly one running frame to be
        // noticed. Clearing it earlier would hide it from modes 2 to 4, which read it in their
        // routines.
        self->trigger_code() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x80128574, 2);
        CALL(resident_8007A624(self), 0x8012857C);
    finish:
        BLOCK(0x8012857C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_five_mode

BODY(stage_f, func_801283C0, stage_f_five_mode::five_mode_actor());
