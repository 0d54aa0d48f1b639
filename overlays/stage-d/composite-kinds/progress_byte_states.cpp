// The state routine that the composite driver runs in three of its cases, on the values of the progress byte
// 0x800BF818: it waits for those values, counts calls, and moves on when the resident routines that it runs on the
// actor answer nonzero.
#include "game/stage_objects.h"
#include "overlays/stage-d/composite-kinds/composite_kinds.h"

namespace stage_d::composite_kinds {
namespace {

// Does the work of at most one state a call: the actor's state number picks a body through a
// twelve-entry table, and control leaves through the shared epilogue. Most steps add one to the
// state, but commands 7 and 8 set it to 6 and 9, and the last body sets it back to 3, so the
// sequence can repeat. One call counter serves as both an up-count and a countdown, so it must be
// set before either starts. Commands 7, 8 and 9 are zeroed when taken, while 2 and 3 stay in the
// byte.
constexpr u32 state_count = 12;
constexpr Table<u32> state_table{0x80109D20};
// The values that it waits for in command_byte; with progress_800BF817 below 2, command 3 also sets bit 2 of +0xD and
// sub-record 1's +0x3F.
constexpr u8 command_2 = 2, command_3 = 3, command_7 = 7, command_8 = 8, command_9 = 9;
constexpr u8 state_3 = 3, state_6 = 6, state_9 = 9;
constexpr s16 count_end = 25, countdown_start = 24;
constexpr u8 value_200 = 200;

constexpr Ref<CompositeActor> self{s0};
// It lives in a1, which a called routine may overwrite, so no case reads it after a call; self is
// in s0, which calls preserve.
constexpr Ref<ActorSubrecord> given{a1};

void advance() { ++self->state(); }

Answer progress_byte_states() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8012C6DC, 11) {
        frame.open();
        self = a0;
        v1 = self->state();
        if (u32(v1) >= state_count) goto epilogue;
        BLOCK(0x8012C708, 5);
        JUMP(state_table[v1])
        CASE(0x8012C71C, 7) {
            // The state steps before the call and whatever it answers, unlike the cases below that
            // wait for a nonzero answer.
            advance();
            given->half_0E() = given->half_0A();
            CALL(resident_80072FE0(self, given), 0x8012C738, 2);
            goto epilogue;
        }
        CASE(0x8012C740, 4) {
            if (command_byte != command_2) goto epilogue;
            BLOCK(0x8012C750, 4);
            self->calls() = 0;
            advance();
            goto epilogue;
        }
        CASE(0x8012C760, 8) {
            // With the count cleared to 0, the first 24 calls stop here and the 25th goes on. The
            // count is not reset, so from then on the resident routine runs on every call until it
            // answers nonzero.
            if (++self->calls() < count_end) goto epilogue;
            BLOCK(0x8012C780, 3);
            CALL(resident_80073194(self, given), 0x8012C78C, 2);
            if (v0 == 0) goto epilogue;
            BLOCK(0x8012C794, 2);
            advance();
            goto epilogue;
        }
        CASE(0x8012C79C, 6) {
            v1 = command_byte;
            if (v1 == command_7) goto command_7_taken;
            BLOCK(0x8012C7B4, 2);
            if (v1 == command_8) goto command_8_taken;
            BLOCK(0x8012C7BC, 3);
            if (v1 != command_3) goto epilogue;
            BLOCK(0x8012C7C8, 8);
            advance();
            if (progress_800BF817 >= 2) goto epilogue;
            BLOCK(0x8012C7E8, 8);
            self->byte_0D() = self->byte_0D() | 4;
            self->sub_record(1)->byte_3F() = value_200;
            goto epilogue;
        command_7_taken:
            BLOCK(0x8012C808, 6);
            command_byte = 0;
            self->state() = state_6;
            a0 = 23;
            goto call_80074590;
        command_8_taken:
            BLOCK(0x8012C820, 6);
            command_byte = 0;
            self->state() = state_9;
            a0 = 23;
            goto call_80074590;
        }
        CASE(0x8012C838, 2) {
            CALL(resident_8007302C(self, given), 0x8012C840, 2);
            if (v0 == 0) goto epilogue;
            BLOCK(0x8012C848, 2);
            advance();
            goto epilogue;
        }
        CASE(0x8012C850, 2) {
            CALL(resident_8007302C(self, given), 0x8012C858, 2);
            if (v0 == 0) goto epilogue;
            BLOCK(0x8012C860, 3);
            self->calls() = countdown_start;
            advance();
            goto epilogue;
        }
        CASE(0x8012C86C, 7) {
            // Started at 24, the count holds for 23 calls, and the 24th brings it to 0 and
            // advances. The test is for exactly 0, so the start value must be above 0.
            if (--self->calls() != 0) goto epilogue;
            BLOCK(0x8012C888, 2);
            advance();
            goto epilogue;
        }
        CASE(0x8012C890, 2) {
            CALL(resident_8007302C(self, given), 0x8012C898, 2);
            if (v0 == 0) goto epilogue;
            BLOCK(0x8012C8A0, 2);
            advance();
            goto epilogue;
        }
        CASE(0x8012C8A8, 5) {
            if (command_byte != command_9) goto epilogue;
            BLOCK(0x8012C8BC, 7);
            command_byte = 0;
            ENTRY(0x8012C8C0, 6);
            advance();
            goto epilogue;
        }
        CASE(0x8012C8D8, 2) {
            CALL(resident_800730C8(self, given), 0x8012C8E0, 2);
            if (v0 == 0) goto epilogue;
            BLOCK(0x8012C8E8, 3);
            self->state() = state_3;
            // This 24 reaches the shared call by falling out of the jump, while commands 7 and 8
            // get there by goto with 23, so this body must stay last.
            a0 = 24;
        }
        ALSO(0x8012C900);
        END_JUMP
    call_80074590:
        JOIN(0x8012C8F4, 3);
        CALL(resident_80074590(a0, 0, 0), 0x8012C900);
    epilogue:
        BLOCK(0x8012C900, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::composite_kinds

BODY(stage_d, func_8012C6DC, stage_d::composite_kinds::progress_byte_states());
