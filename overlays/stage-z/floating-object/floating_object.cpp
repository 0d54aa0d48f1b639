// The floating object of three parts: it travels up and down at a speed set by its variant and the level until it is
// touched, then writes its variant into a progress word, runs its touched-state sequence and steps its third part
// through the three values of its step table.
#include "game/stage-z/floating_object.h"

#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z_floating_object {
namespace {

using namespace actor_presets;

// Values of sub_state_05; the object's other field, sub_state, is separate and is only reset here
// on contact.
enum SubState : u8 { travel_set_up, travelling, touched };
// The sequence ends by counting the state up to 2, which has no name here and matches neither
// test, so further calls do nothing until the state is set back to start.
enum StepState : u8 { start, stepping };

using stage_z::FloatingObject;

// Also the least object_stack_count with which set-up goes ahead.
constexpr u8 part_total = 3;
constexpr Address part_setups =
    0x8013F1E8;  // 10 bytes a part: its +0x06, +0x00, +0x02, +0x04, and a2 of resident_80051B04
constexpr u32 part_setup_size = 10;
constexpr s32 resident_80051B04_a1 = 12, resident_80051B04_a2 = 6, touched_sound = 133, step_count = 3, step_frames = 2;
constexpr int stepped_part = 2;
constexpr u8 part_byte_3F = 24, byte_0D_value = 4;
// Added to y once, at set-up, when the enable bit is clear.
constexpr s16 disabled_offset_y = 640;
constexpr u8 enable_bit = 0x80;  // of progress_800BF9C3: enables the object at set-up

/// The level byte progress_level sets the object's speed and its timer; at level 0 nothing moves.
constexpr s16 distance_360 = 360, distance_480 = 480;

// The helpers below reach the object through s0 without taking it as an argument, so a routine
// that runs one must load self first. behave keeps its object in s2 and uses s0 for the part
// set-up address, so the helpers cannot be run inside it as they stand.
constexpr Ref<FloatingObject> self{s0};
// The address of run_sub_state below, which behave calls.
constexpr Routine sub_state_routine{0x8012D0C8};

/// A step along the record's part words.
struct PartLink : Record {
    // With a size of 4, stepping the cursor moves one word, so the field at 0xC0 reaches 0xC0,
    // 0xC4 and 0xC8 in turn.
    static constexpr u32 size = 4;
    FIELD(Ptr<Part>, part, 0xC0)
};

/// Steps the third part through the three step table values, two frames apart. The step-sequence state is read in the
/// caller's block.
Answer step_third_part() {
    constexpr Int step_sequence_state{v1};

    SECTION(0) {
        step_sequence_state = self->step_sequence_state();
        if (step_sequence_state != start) {
            BLOCK(0x00, 2);
            if (step_sequence_state == stepping) goto step;
            BLOCK(0x08, 2);
            return done();
        }
        BLOCK(0x10, 4);
        self->step_sequence_state() = stepping;
        // Overwrites the timer that work_out_travel put into the same countdown. The step counter
        // is not reset here, so it must already be 0.
        self->countdown() = step_frames;
        self->byte_5E() = 0;
        return done();

    step:
        BLOCK(0x20, 7);
        // From a countdown of 2, the first call only counts down to 1 and the second reaches 0 and
        // applies a value. The three values therefore come on the second, fourth and sixth calls
        // after the one that started the sequence.
        if (--self->countdown() != 0) return done();
        BLOCK(0x3C, 8);
        a2 = floating_object_step_table[self->step_counter()];
        CALL(resident_80051B04(self->part(stepped_part), resident_80051B04_a1, a2), 0x5C, 8);
        if (++self->step_counter() == step_count) {
            BLOCK(0x7C, 5);
            // Leaves the counter ready for another run before the state moves past stepping.
            self->step_counter() = 0;
            ++self->step_sequence_state();
            return done();
        }
        BLOCK(0x90, 1);
        self->countdown() = step_frames;
        return done();
    }
}

/// The speed and distance by variant and level, the frames that a travel takes and the timer of the sequence.
Answer work_out_travel(Int level) {
    constexpr Int variant{v1}, frames{v0};

    SECTION(0x8012D140) {
        BLOCK(0x8012D140, 3);
        variant = self->variant();
        // Variants 0, 1 and 3 take the 360 distance; variant 2 and those above 3 take 480.
        if (variant >= 2) {
            BLOCK(0x8012D14C, 7);
            if (variant != 3) {
                self->travel_speed() = (level + 3) * 512;
                a1 = distance_480;
                goto have_speed;
            }
        }
        BLOCK(0x8012D168, 3);
        {
            const s32 k = level + 3;
            // This comes to k * 384. At level 1, k is 4 and the speed 1536, against 2048 for the
            // 480 distance. Both speeds grow with the level, whose value is not capped here.
            self->travel_speed() = (k * 512 + k * 256) >> 1;
            a1 = distance_360;
        }
    have_speed:
        JOIN(0x8012D174, 7);
        self->travel_distance() = a1;
        {
            // The distance is scaled by 256 to match the speed's units. At level 1, 360 * 256 /
            // 1536 and 480 * 256 / 2048 both give 60 frames: the two distances take equal time at
            // the same level. The quotient is cut to a whole number, so level 4 gives 34.
            const s32 dividend = self->travel_distance() * 256;
            const s16 speed = self->travel_speed();
            frames = divide(dividend, speed);
            t0 = speed;
            t1 = dividend;
        }
        // The compiler's guards against a divisor of 0 and an overflow: they only take time.
        if (t0 == 0) BLOCK(0x8012D190, 1);
        JOIN(0x8012D194, 3);
        if (t0 == -1) {
            BLOCK(0x8012D1A0, 2);
            if (t1 == s32(0x80000000)) BLOCK(0x8012D1A8, 1);
        }
        JOIN(0x8012D1AC, 8);
        self->travel_frame_counter() = 0;
        // The third part's step sequence relies on this 0 when it starts after a contact.
        self->step_counter() = 0;
        self->travel_direction() = 1;
        self->travel_frames() = frames;
        if (level > 5) BLOCK(0x8012D1CC, 1);
        JOIN(0x8012D1D0, 10);
        {
            // Levels above 5 share the last entry: level 9 reads the halfword at byte offset 20.
            // Entries are 4 bytes apart and only the first halfword of each is used here. The
            // timer is that factor times the frames of one travel.
            const u32 entry = level > 5 ? 5 : u32(level);
            const u16 factor = Cell<u16>{floating_object_timer_table + 4 * entry};
            const u16 frames_each_way = self->travel_frames();
            self->countdown() = mul(factor, frames_each_way);
        }
        return done();
    }
}

Answer run_sub_state() {
    constexpr Frame frame{32, 16, s0, s2, ra, s1};
    constexpr Int sub_state{s1}, one{s2}, level{a0};

    ROUTINE(0x8012D0C8, 12) {
        frame.open();
        // The object must be taken from a0 before the level is read, since the level is kept in
        // that same register.
        self = a0;
        sub_state = self->sub_state_05();
        level = progress_level;
        one = 1;
        if (sub_state == travelling) goto travel_on;
        RUN(0x8012D0F8, 0x8012D11C, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(travel_set_up) {
            BLOCK(0x8012D12C, 5);
            self->sub_state_05() = one;
            // At level 0 the travel is not worked out, yet the sub-state still advances to
            // travelling, where a contact is noticed all the same.
            if (level != 0) RUN(0x8012D140, 0x8012D1D0, work_out_travel(level));
            JOIN(0x8012D1F8, 6);
            self->byte_5E() = 1;
            CALL(resident_80051B04(self->part(stepped_part), resident_80051B04_a1, resident_80051B04_a2), 0x8012D210,
                 2);
        }
        WHEN(touched) {
            BLOCK(0x8012D27C, 2);
            // The touched-state sequence.
            CALL(factor_pulse_and_sink_sequence(self), 0x8012D284, 4);
            RUN(0x8012D294, 0x8012D324, step_third_part());
        }
        else {
            BLOCK(0x8012D124, 2);
        }
        goto finish;

    travel_on:
        BLOCK(0x8012D218, 4);
        // Contact is tested ahead of the level, and the frame that sees it makes no travel step.
        // The touched-state work begins on the next call.
        if (self->contact_flag() != 0) {
            BLOCK(0x8012D228, 11);
            {
                const u8 variant = self->variant();
                self->sub_state_05() = touched;
                self->kind_active_byte() = 2;
                self->sub_state() = 0;
                // Back to start, so that the step sequence loads its countdown and does not carry
                // on from an old state.
                self->step_sequence_state() = 0;
                progress_800BF854 = variant;
            }
            CALL(resident_80074590(touched_sound, 0, 0), 0x8012D254, 2);
            goto finish;
        }
        BLOCK(0x8012D25C, 2);
        if (level == 0) goto finish;
        BLOCK(0x8012D264, 2);
        // The travel step and the timed sequence.
        CALL(move_between_turning_points(self), 0x8012D26C, 2);
        CALL(four_phase_sequence(self), 0x8012D274, 2);
    finish:
        BLOCK(0x8012D328, 6);
        return frame.ret();
    }
}

/// The object's frame routine: sets the object up with its three parts, runs it each frame and releases it.
Answer behave() {
    constexpr Frame frame{40, 16, s2, ra, s4, s3, s1, s0};
    constexpr Ref<FloatingObject> object{s2};
    constexpr Cursor<PartLink> link{s1};
    constexpr Int made{s3}, setup{s0}, main_state{v1};
    constexpr Ref<Part> part{v0};

    ROUTINE(0x8012D340, 12) {
        frame.open();
        object = a0;
        main_state = object->main_state();
        if (main_state == Life::running) goto run;
        RUN(0x8012D370, 0x8012D394, section::pass_tree_of_three(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8012D3A4, 5);
            // Checked before any part is requested, because the loop below uses each answer of
            // resident_8007AAE8 as a part at once. With fewer than 3 left, the object goes to
            // release, which is handled on its next call.
            if (object_stack_count < part_total) {
                BLOCK(0x8012D3B8, 2);
                object->main_state() = Life::release;
                goto finish;
            }
            BLOCK(0x8012D3C0, 16);
            object->part_count() = part_total;
            object->byte_09() = part_total;
            object->byte_0D() = byte_0D_value;
            object->half_B8() = 4096;
            object->half_BA() = 4096;
            object->half_BC() = 4096;
            object->byte_0B() = 0;
            ++object->main_state();
            JOIN(0x8012D400, 4);
            made = 0;
            link = object;
            setup = part_setups;
            // The object's part words and the 10-byte set-up records advance in step. The test
            // comes after the body, so the part count must be at least 1; it was set to 3 above.
            do {
                JOIN(0x8012D410, 2);
                CALL(resident_8007AAE8(), 0x8012D418, 38);
                link->part() = part;
                link->part()->half_06() = Cell<u16>{u32(setup)};
                link->part()->half_00() = Cell<u16>{u32(setup) + 2};
                link->part()->half_02() = Cell<u16>{u32(setup) + 4};
                link->part()->half_04() = Cell<u16>{u32(setup) + 6};
                link->part()->half_08() = 0;
                link->part()->half_0A() = 0;
                link->part()->half_0C() = 0;
                link->part()->half_38() = 4096;
                link->part()->half_3A() = 4096;
                link->part()->half_3C() = 4096;
                a0 = link->part();
                a1 = resident_80051B04_a1;
                a2 = Cell<s16>{u32(setup) + 8};
                CALL(resident_80051B04(), 0x8012D4B0, 8);
                link->part()->byte_3F() = part_byte_3F;
                made = made + 1;
                setup = setup + part_setup_size;
                ++link;
            } while (made < object->part_count());
            BLOCK(0x8012D4D0, 15);
            set_halves_80_to_86(object, 32, 64, 120, 240);
            object->contact_flag() = 0;
            // Read at set-up only: setting the bit later does not enable an object already set up
            // here.
            if (progress_800BF9C3 & enable_bit) {
                BLOCK(0x8012D50C, 5);
                object->kind_active_byte() = 1;
                object->enabled() = 1;
                object->travel_distance() = 0;
                object->travel_frames() = 0;
            } else {
                BLOCK(0x8012D520, 6);
                object->enabled() = 0;
                // A disabled object is moved by 640 in y and never reaches the sub-state routine
                // while enabled stays 0, but the calls at the end of each running frame are still
                // made for it.
                object->y() += disabled_offset_y;
            }
        }
        WHEN(Life::release) {
            BLOCK(0x8012D590, 2);
            CALL(resident_8007A624(object), 0x8012D598);
        }
        else {
            BLOCK(0x8012D39C, 2);
        }
        goto finish;

    run:
        BLOCK(0x8012D538, 5);
        // Repeated on each running frame while the progress value is 0, replacing the 1 given at
        // set-up.
        if (progress_800BF858 == 0) {
            BLOCK(0x8012D54C, 1);
            object->kind_active_byte() = 2;
        }
        JOIN(0x8012D550, 4);
        if (object->enabled() == 1) {
            BLOCK(0x8012D560, 2);
            JOIN(0x8012D568, 2);
            CALL(sub_state_routine(object), 0x8012D570);
        }
        BLOCK(0x8012D570, 4);
        object->byte_01() = 1;
        CALL(resident_80077EBC(object), 0x8012D580, 2);
        CALL(resident_80051844(object), 0x8012D588, 2);
        // Cleared after the sub-state routine has had its chance to read it, so a contact is seen
        // only if it is set between this point and the next call of that routine.
        object->contact_flag() = 0;
    finish:
        BLOCK(0x8012D598, 8);
        return frame.ret();
    }
}

/// The part-3 step sequence alone.
Answer step_alone() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8012D5B8, 8) {
        frame.open();
        self = a0;
        // The same steps as in the touched sub-state, without the sub-state test or the pulse
        // sequence. It shares the state, counter and countdown fields with them, so one object
        // should not be driven through both in the same frame.
        RUN(0x8012D5D8, 0x8012D668, step_third_part());
        JOIN(0x8012D66C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_floating_object

BODY(stage_z, func_8012D0C8, stage_z_floating_object::run_sub_state());
BODY(stage_z, func_8012D340, stage_z_floating_object::behave());
BODY(stage_z, func_8012D5B8, stage_z_floating_object::step_alone());
