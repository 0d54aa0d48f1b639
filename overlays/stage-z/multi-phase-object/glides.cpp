// The first two phases of the multi-phase object's closing sequence: a flight move, a wait and a glide to a point, with
// its position copied into the record at 0x800E8008; then a glide to a point taken from placement table A, and a hold.
#include "game/compare_tree.h"
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

// Moves the object in straight lines to two points in turn, each phase being a small state machine
// on step_06 that is called once a frame. On setting out, a phase divides the distance on each
// axis by a number of frames and stores the result as glide_speed; later frames just add that
// speed and count a timer down. When its last timer ends, a phase zeroes step_06 and raises
// driver_sub_state, which hands over to the next one. Apart from the first phase's opening step,
// the frames also write the object's position into the record at 0x800E8008 after any move.
constexpr u8 glide_start_bit = 0x80;  // in progress_800BF9C9
constexpr u8 byte_1EC_17 = 17;        // into main_actor +0x1EC
constexpr int point_glide_frames = 10, table_point_glide_frames = 45, hold_frames = 10;
constexpr int table_x_lowered_by = -450, table_y_lowered_by = -225;  // of the table point's x and y
constexpr int value_147 = 147, angle_step = 512;
constexpr int half_6E_value = 288, half_70_value = 512;  // into the record at 0x800E8008

constexpr Ref<PhaseObject> self{s0};
constexpr Int answer{v0}, sine{v0}, cosine{v0};

/// Sets the record at 0x800E8008 on it with values of its own, as the routine at 0x80126ABC does.
void set_record_800E8008_for_glide() {
    // half_70 is not set here: the callers choose its sign by progress_800BF854 afterwards.
    record_800E8008->point_38()->x() = u16(self->x());
    record_800E8008->point_38()->y() = u16(self->y());
    record_800E8008->half_6C() = -scratch_1F8000EE;
    record_800E8008->half_6E() = half_6E_value;
    record_800E8008->point_38()->z() = u16(self->z());
}

/// How far a coordinate of the target lies from its own, in sixteenths: the target's is read first.
template <class Target, class Own>
s32 sixteenths_to(const Target& target, const Own& own) {
    // Working in sixteenths keeps a fraction in the later division: from 100 to 133 is 33, or 528,
    // and over 10 frames that gives 52, which is 3.25 units a frame.
    const s16 to = target;
    return (to - s16(own)) << 4;
}

/// One frame of a glide: each coordinate moves by its speed.
void glide(bool clearing_switch_byte) {
    // Speeds are in sixteenths of a unit and the fine coordinates have 65536 to the unit, hence
    // the shift by 12: a speed of 16 adds 65536, one whole unit.
    self->fine_x() += self->glide_speed()->x() << 12;
    const s32 old_y = self->fine_y();
    const s32 y = old_y + (self->glide_speed()->y() << 12);
    // The first phase has its switch byte cleared here; the second passes false because it clears
    // the byte itself at its common end.
    if (clearing_switch_byte) self->switch_byte() = 0;
    self->fine_y() = y;
    self->fine_z() += self->glide_speed()->z() << 12;
}

// Step 0 makes one more move at the flight's speed and pitch, step 1 waits for the start bit and
// prepares the glide, and step 2 carries it out. Other step values change nothing.
Answer wait_and_glide_phase() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1}, distance{a0}, frames{a1}, sx{a2}, sy{a3}, half_70{v1};

    ROUTINE(0x801251F4, 8) {
        frame.open();
        self = a0, a1 = 1;
        if ((step = self->step_06()) != 1) {
            RUN(0x80125214, 0x80125238, section::pass_tree_of_three(step));
            SELECT(step)
            WHEN(0) {
                BLOCK(0x80125240, 6);
                self->step_06() = 1;
                self->angle_58() += angle_step;
                CALL(resident_sin(self->pitch(), a1), 0x80125258, 10);
                self->fine_y() += mul(sine, self->speed()) << 4;
                CALL(resident_cos(self->pitch()), 0x80125280, 21);
                move_horizontally(self, cosine);
                if (!(self->flight_mode() & held_heading)) {
                    BLOCK(0x801252D4, 2);
                    CALL(resident_atan2(a0, a1), 0x801252DC, 2);
                    self->heading() = answer;
                }
            }
            WHEN(2) {
                BLOCK(0x80125450, 7);
                // The frame that brings the timer to 0 still glides below, so a timer of 10 gives
                // exactly 10 moves.
                if (--self->glide_timer() == 0) {
                    BLOCK(0x8012546C, 9);
                    self->step_06() = 0;
                    ++self->driver_sub_state();
                    // Only the start bit is dropped and the other bits stay. Left set, it would
                    // let a later run of this phase pass its wait at once.
                    progress_800BF9C9 &= ~glide_start_bit;
                }
                JOIN(0x80125490, 35);
                glide(true);
                // Comes after the glide so that the record gets this frame's position and not the
                // one before.
                set_record_800E8008_for_glide();
                if (progress_800BF854 < 3) {
                    BLOCK(0x8012551C, 2);
                    half_70 = half_70_value;
                } else {
                    BLOCK(0x80125524, 1);
                    half_70 = -half_70_value;
                }
                JOIN(0x80125528, 7);
                record_800E8008->half_70() = half_70;
                // True on one frame in eight, when the counter's low three bits are all zero.
                if ((frame_counter & 7) == 0) {
                    BLOCK(0x80125544, 3);
                    CALL(resident_80074590(value_147, 0, 0), 0x80125550);
                }
            }
            goto epilogue;
        }
        BLOCK(0x801252E4, 6);
        // Until the bit is set, each call ends up at the shared code below, which keeps the record
        // up to date while the object stands still.
        if (progress_800BF9C9 & glide_start_bit) {
            BLOCK(0x801252FC, 13);
            self->step_06() = 2;
            record_800E8008->byte_64() = byte_1EC_17;
            // The glide's speeds are worked out once, from the position at this moment; the move
            // itself begins with the next call, in step 2.
            distance = sixteenths_to(self->glide_target_6E()->x(), self->x());
            frames = point_glide_frames;
            RUN(0x80125330, 0x80125348, checked_divide(distance, frames));
            JOIN(0x8012534C, 11);
            // quotient() gives the result of the latest division, so each axis has to be saved
            // before the next one is divided.
            sx = quotient();
            self->glide_timer() = point_glide_frames;
            distance = sixteenths_to(self->glide_target_6E()->y(), self->y());
            frames = s16(self->glide_timer());
            RUN(0x80125378, 0x80125390, checked_divide(distance, frames));
            JOIN(0x80125394, 10);
            sy = quotient();
            distance = sixteenths_to(self->glide_target_6E()->z(), self->z());
            frames = s16(self->glide_timer());
            RUN(0x801253BC, 0x801253D4, checked_divide(distance, frames));
            JOIN(0x801253D8, 4);
            self->glide_speed()->x() = sx;
            self->glide_speed()->y() = sy;
            self->glide_speed()->z() = quotient();
        }
        JOIN(0x801253E8, 20);
        self->switch_byte() = 0;
        set_record_800E8008_for_glide();
        // The same choice as in step 2: values of 0 to 2 give 512 and values from 3 on give -512.
        if (progress_800BF854 < 3) {
            BLOCK(0x80125438, 3);
            record_800E8008->half_70() = half_70_value;
        } else {
            BLOCK(0x80125444, 3);
            record_800E8008->half_70() = -half_70_value;
        }

    epilogue:
        BLOCK(0x80125550, 4);
        return frame.ret();
    }
}

// Step 0 picks the target and the speeds, step 1 glides for 45 frames and step 2 holds for 10.
// Every path meets at the common end, so the record is refreshed even on the frames without a
// move.
Answer table_point_glide_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1}, distance{a2}, frames{a1}, sx{t0}, sy{t1}, tz{a3};
    constexpr Ref<ShortTriple> e{v1};

    ROUTINE(0x80125560, 8) {
        frame.open();
        // a0 is reused for the constant 1 once self has been taken from it; step 0 later stores it
        // as the new step.
        self = a0, a0 = 1;
        if ((step = self->step_06()) != 1) {
            RUN(0x80125580, 0x801255A0, section::pass_short_tree_of_three(step));
            SELECT(step)
            WHEN(0) {
                BLOCK(0x801255A8, 22);
                self->step_06() = a0;
                // The entry is chosen once, here; a later change of progress_800BF854 does not
                // redirect a glide under way.
                e = placement_table_a[progress_800BF854];
                // The target lies beside the table's point: x is 450 less and y 225 less, while z
                // is taken over as it is.
                self->glide_target_7A()->x() = e->x() + table_x_lowered_by;
                // A distance of 90 gives 1440 / 45 = 32, exactly 2 units a frame. A distance of
                // 100 gives 1600 / 45 = 35 after truncation, so 45 moves cover about 98.4 units;
                // the glide can stop just under 3 units short on an axis.
                distance = sixteenths_to(self->glide_target_7A()->x(), self->x());
                frames = table_point_glide_frames;
                RUN(0x80125600, 0x80125618, checked_divide(distance, frames));
                JOIN(0x8012561C, 16);
                sx = quotient();
                self->glide_target_7A()->y() = e->y() + table_y_lowered_by;
                tz = u16(e->z());
                self->timer() = table_point_glide_frames;
                distance = sixteenths_to(self->glide_target_7A()->y(), self->y());
                frames = s16(self->timer());
                RUN(0x8012565C, 0x80125674, checked_divide(distance, frames));
                JOIN(0x80125678, 11);
                sy = quotient();
                self->glide_target_7A()->z() = tz;
                distance = sixteenths_to(self->glide_target_7A()->z(), self->z());
                frames = s16(self->timer());
                RUN(0x801256A4, 0x801256BC, checked_divide(distance, frames));
                JOIN(0x801256C0, 5);
                self->glide_speed()->x() = sx;
                self->glide_speed()->y() = sy;
                self->glide_speed()->z() = quotient();
                goto common_end;
            }
            WHEN(2) {
                BLOCK(0x80125740, 7);
                // The same timer now counts the hold; at 0 the step goes back to 0 and the
                // sub-state moves on.
                if (--self->timer() == 0) {
                    BLOCK(0x8012575C, 4);
                    self->step_06() = 0;
                    ++self->driver_sub_state();
                }
                goto to_common_end;
            }
            goto common_end;
        }
        BLOCK(0x801256D4, 7);
        // On reaching 0 the timer is reloaded for the hold, yet the glide below still runs, which
        // makes this the 45th and last move.
        if (--self->timer() == 0) {
            BLOCK(0x801256F0, 4);
            self->timer() = hold_frames;
            ++self->step_06();
        }
        JOIN(0x80125700, 16);
        glide(false);
    to_common_end:
        BLOCK(0x8012576C, 1);
    common_end:
        JOIN(0x80125770, 5);
        if ((frame_counter & 7) == 0) {
            BLOCK(0x80125784, 4);
            CALL(resident_80074590(value_147, 0, 0), 0x80125794, 1);
        }
        JOIN(0x80125798, 20);
        // Placed after the glide, so the copy holds the position just reached.
        copy_position_into_record_800E8008(self);
        self->switch_byte() = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_801251F4, stage_z::phase_object::wait_and_glide_phase());
BODY(stage_z, func_80125560, stage_z::phase_object::table_point_glide_body());
