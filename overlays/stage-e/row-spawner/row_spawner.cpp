// The row-spawning object: a stage object at a fixed place that counts down, then lays out a row of up to eight
// sub-records from the resident program along z, and sets its +1 on a frame when the scratchpad selector reads 15
// or 17.
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_e::row_spawner {
namespace {

/// The sub-record that resident_8007B26C hands out for each element of the row.
using SubRecord = Piece;

// The dispatch gives idle no branch of its own: idle and any value above parked go straight to
// leave, so the object is not touched on such a frame.
enum State : u8 { setting_up, stepping, idle, parked };

constexpr Table<u32> row_step_table{0x80109D40};
constexpr u32 step_count = 7;

constexpr s32 resident_80051B70_a1 = 12;
// The fixed place that the set-up gives the object.
constexpr s16 place_x = 12352, place_y = -6111, place_z = 10752;
constexpr s16 countdown_frames = 30;
constexpr s32 most_elements = 8, element_spacing = 50;
constexpr s16 element_z_start = -200, element_y_offset = 160;
constexpr u16 element_half_0C = 0x2000;
constexpr s32 resident_80074590_a0 = 12;
constexpr u8 selector_15 = 15, selector_17 = 17;

// Runs one frame by main state. Only the stepping state reaches the step table and the selector
// test behind it; the set-up leaves before both, so the countdown it stores is first lowered on a
// later frame.
Answer row_spawner_behaviour() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> self{s1};
    // index first holds the constant 1 for the state test and later counts the row's elements. It,
    // z_offset and count sit in saved registers because the loop needs them after its calls.
    constexpr Int index{s0}, z_offset{s2}, count{s3}, state{v1}, step{v1}, below_two{v0}, selector{v1};
    constexpr Ref<SubRecord> sub_record{v1};

    ROUTINE(0x8012AC84, 11) {
        frame.open();
        self = a0;
        state = self->main_state();
        index = 1;
        below_two = u32(state) < idle;
        if (state == index) goto steps;
        BLOCK(0x8012ACB0, 2);
        if (below_two == 0) goto later_states;
        BLOCK(0x8012ACB8, 2);
        if (state == setting_up) goto set_up;
        BLOCK(0x8012ACC0, 2);
        goto leave;
    later_states:
        BLOCK(0x8012ACC8, 3);
        if (state == parked) goto call_8007A624;
        BLOCK(0x8012ACD4, 2);
        goto leave;
    set_up:
        BLOCK(0x8012ACDC, 5);
        CALL(resident_80051B70(self, resident_80051B70_a1, 0), 0x8012ACF0, 3);
        // A non-zero answer leaves the main state at setting_up, so the whole set-up is tried
        // again on the next frame.
        if (v0 != 0) goto leave;
        BLOCK(0x8012ACFC, 23);
        self->extents(0) = 352;
        self->extents(1) = 704;
        self->extents(2) = 162;
        self->extents(3) = 324;
        self->x() = place_x;
        self->y() = place_y;
        self->kind_active_byte() = 1;
        self->flag_29() = 0;
        self->z() = place_z;
        self->byte_03() = 0;
        self->half_54() = 0;
        self->heading() = 0;
        self->half_58() = 0;
        self->main_state() = self->main_state() + 1;
        CALL(resident_800517F8(self), 0x8012AD58, 4);
        self->countdown() = countdown_frames;
        goto leave;
    steps:
        BLOCK(0x8012AD68, 4);
        step = self->step_index_05();
        // A step index of 7 or more has no table entry; the frame then goes straight to the
        // selector test.
        if (u32(step) >= step_count) goto tail;
        BLOCK(0x8012AD78, 7);
        JUMP(row_step_table[step])
        CASE(0x8012AD94, 7) {  // the countdown, passed on the frame that leaves -1
            {
                // From 30 the first pass stores 29, the thirtieth 0 and the thirty-first -1, which
                // moves the step on. The test is for -1 exactly, so a countdown that starts lower
                // does not pass until it has wrapped round.
                const s16 left = s16(self->countdown() - 1);
                self->countdown() = left;
                if (left != -1) goto tail;
            }
            BLOCK(0x8012ADB0, 3);
            goto at_0x8012AE90;
        }
        CASE(0x8012ADBC, 2) {  // the row-and-park step, then the row step
            // Parking does not cut this frame short: the row is still laid out below, and the next
            // frame's dispatch takes the parked branch.
            self->main_state() = parked;
            JOIN(0x8012ADC4, 7);
            // The step moves before the count is known, so an empty row also counts as done and is
            // not tried again.
            self->step_index_05() = self->step_index_05() + 1;
            CALL(resident_800270F8(self->linked_record_C0(0)->word_40()), 0x8012ADE0, 4);
            count = v0;
            index = 0;
            z_offset = element_z_start;
            if (count <= 0) goto call_80074590;
            do {
                BLOCK(0x8012ADF0, 2);
                // A count of 12 still gives eight elements; the ninth pass ends here.
                if (index >= most_elements) goto call_80074590;
                BLOCK(0x8012ADF8, 2);
                CALL(resident_8007B26C(), 0x8012AE00, 3);
                sub_record = v0;
                // With no sub-record the place stays empty: index and z_offset still move on, so
                // later elements keep their own positions.
                if (!sub_record) goto next_element;
                BLOCK(0x8012AE0C, 23);
                sub_record->byte_01() = 0;
                sub_record->half_0C() = element_half_0C;
                // The mask wraps the sum into 0 to 7: a base of 6 gives 6, 7, 0, 1 and so on, and
                // a full row of eight has no value twice.
                sub_record->byte_02() = (row_base_value + index) & 7;
                sub_record->position()->x() = self->x();
                sub_record->position()->y() = u16(self->y()) + element_y_offset;
                // With the set-up's place, element 0 lies at z 10752 - 200 = 10552 and element 7
                // at 10752 + 150 = 10902, all at y -6111 + 160 = -5951.
                sub_record->position()->z() = u16(self->z()) + z_offset;
                CALL(resident_80027058(sub_record, self->linked_record_C0(0)->word_40(), index), 0x8012AE68);
            next_element:
                BLOCK(0x8012AE68, 4);
                index = index + 1;
                z_offset = z_offset + element_spacing;
            } while (index < count);
        call_80074590:
            BLOCK(0x8012AE78, 4);
            // Reached after a full, a short and an empty row alike.
            CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x8012AE88, 2);
            goto tail;
        }
        ALSO(0x8012ADC4);
        CASE(0x8012AE90, 4) {  // the advance step
            // The finished countdown joins here too, so both move the step by one.
            self->step_index_05() = self->step_index_05() + 1;
        }
        ALSO(0x8012AEA0);
        END_JUMP
    tail:
        JOIN(0x8012AEA0, 4);
        selector = tail_selector;
        // Both values share one branch. This routine sets +1 but does not clear it again outside
        // the set-up's neighbouring fields.
        if (selector == selector_15) goto byte_01_step;
        BLOCK(0x8012AEB0, 3);
        if (selector != selector_17) goto call_80077870;
    byte_01_step:
        BLOCK(0x8012AEBC, 4);
        self->byte_01() = 1;
        CALL(resident_80077EBC(self), 0x8012AECC, 2);
        goto leave;
    call_80077870:
        BLOCK(0x8012AED4, 2);
        CALL(resident_80077870(self), 0x8012AEDC, 2);
        goto leave;
    call_8007A624:
        BLOCK(0x8012AEE4, 2);
        CALL(resident_8007A624(self), 0x8012AEEC);
    leave:
        BLOCK(0x8012AEEC, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::row_spawner

BODY(stage_e, func_8012AC84, stage_e::row_spawner::row_spawner_behaviour());
