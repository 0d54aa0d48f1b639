// The large multi-state actor's routine 1: after its introductory sequences it leaps up to a raised level, walks back
// and forth and hops there while it watches for the main actor inside a fixed box, and leaps down; once its event byte
// is set it performs a jump, swing and somersault sequence that ends in a bobbing rest, and finally walks off and hands
// itself to routine 2. On the raised level it keeps the shared position block up to date: the block of the
// record whose address is the word at 0x800BF864.
#include "game/main_actor.h"
#include "game/mode.h"
#include "game/stage_objects.h"
#include "overlays/stage-f/large-multi-state-actor/large_multi_state_actor.h"

namespace stage_f_large_multi_state_actor {
namespace {

/// The shared position block: a flag (1 = valid), a z and a y + 0x8C. The record is the hanging rope's, whose own names
/// these cells take: its load flag, the load point's z and its sag height.
struct PositionBlock : Record {
    // The flag is what makes the other two cells meaningful. When the walker leaves the height
    // range only the flag is cleared, so z and sag keep their last values while it reads 0.
    FIELD(s16, load_flag, 0x0)
    FIELD(s16, load_z, 0x2)
    FIELD(s16, sag_y, 0x4)
};
/// The record whose address is the word at 0x800BF864, which holds the block from +0x60 on.
struct BlockRecord : Actor {
    // The helper that applies the height rule and the walking and hopping code reach the block
    // through this view, with the record's address in s0. The finale instead points s0 straight at
    // +0x60.
    NESTED(PositionBlock, block, 0x60)
};
// The cell is read again each time the block is needed, and s0 is loaded from it shortly before
// the block is written. Code that writes the block must do that load first, since s0 is also used
// as a direct pointer to the block.
inline constexpr Cell<Ptr<BlockRecord>> block_record_ptr = at<Ptr<BlockRecord>>(progress_800BF864.address);

// Halfwords 0x60 and 0x62 have several names because different sub-states reuse them. Writing one
// name destroys the others: starting a hop stores the base height over the hop count, and zeroing
// the swing radius also zeroes the bob phase. Check every name of the cell before moving a write.
struct Routine1Actor : LargeMultiStateActor {
    FIELD(u8, byte_0C, 0x0C)  // its role is not known: 2 as the walk starts, 9 in sub-state 8
    FIELD(u32, link, 0x10)    // the record that resident_8007DEF8 returned, which the finale waits on
    FIELD(s16, hop_phase, 0x4E)
    FIELD(s16, vertical_acceleration, 0x50)  // added to the vertical speed every airborne frame
    FIELD(s16, swing_angle, 0x58)
    FIELD(s16, hop_choices, 0x60)
    FIELD(s16, hop_base_y, 0x60)    // during a hop
    FIELD(s16, swing_radius, 0x60)  // while it swings
    FIELD(s16, bob_phase, 0x60)     // while it bobs
    FIELD(s16, hop_step, 0x62)
    FIELD(s16, bob_base_y, 0x62)  // while it bobs
    FIELD(u32, word_7C, 0x7C)
    FIELD(u8, air_phase, 0xBF)
};

/// The linked record's byte +4: once it reads 2, this routine writes 3 and lets the record go.
struct Link : Record {
    FIELD(u8, byte_04, 4)
};

// The values index sub_state_table, so their order is fixed by that table and set_up must stay 0.
// A new value also needs a table entry and a larger sub_state_count.
struct SubState {
    enum : u8 {
        set_up,
        waiting,
        introducing,
        leaping_up,
        walking_and_watching,
        choosing,
        walking,
        hopping,
        leaping_down,
        finale,
        walking_off
    };
};
// Only the finale reads this back: its descent accepts the catch at -0xC80 only while the phase is
// falling. The other sub-states just record the phase as they start, turn or land.
struct AirPhase {
    enum : u8 { on_ground, rising, falling };
};

// Each table is indexed by a byte of the actor, so each index is compared with its count first. An
// index at or past the count skips the work and goes to the common exit.
constexpr Table<u32> sub_state_table{0x801099A4}, leap_step_table{0x801099D4}, finale_step_table{0x801099EC};
constexpr u8 sub_state_count = 11, leap_steps = 6, finale_steps = 8;

using stage_f::progress_800BF8DA;  // here 1: a child is made at set-up; 0: the sequences 0x80134884 and 0x80134944
// Both tables are indexed by a random value masked with 7, so eight entries are reachable. Only
// zero or nonzero matters: the first picks between walking and hopping, the second picks a walking
// direction and what follows a hop.
constexpr Table<u8> bytes_80134A8C{0x80134A8C}, bytes_80134A94{0x80134A94};

using stage_f::spawn_carried_prop;

constexpr Address intro_80134884{0x80134884}, intro_8013490C{0x8013490C}, leap_sequence{0x80134924},
    landing_sequence{0x80134944}, finale_sequence{0x8013499C}, walk_off_sequence{0x801349B4};

// The point call's X and y, the z range of the walk and of the point call, the height-over-z rule's range and
// divisor, and the raised level.
constexpr s16 point_x = 0x25B2, point_y = -0xA00;
// A span instead of two bounds lets one unsigned comparison test both ends. With z at 0x2500 the
// subtraction wraps to 0xFFA0, which exceeds the span of 0x87E, so values below the range fail
// just as values above it do.
constexpr u16 walk_z_from = 0x2560, walk_z_to = 0x2DDE, walk_span = walk_z_to - walk_z_from;
constexpr u16 height_z_from = 0x24A0, height_span = 0x9FE;  // height_z_from .. 0x2E9E
// The divisor 2558 equals the height span 0x9FE, so the range maps to 0 through 2048, half a turn
// where 4096 is a full one. Changing the span without the divisor would leave the curve ending
// away from the raised level.
constexpr s32 q_divisor = 2558, raised_level = -0xD0C, block_y_offset = 0x8C;
constexpr s16 walk_speed = 0xF00;
constexpr s16 set_up_heading = 0xC00;
constexpr u8 set_up_call_code = 49, climb_code = 25, walk_code = 29, hop_code = 30, jump_down_code = 31, apex_code = 97,
             rest_code = 32;
// Two patterns use these masks on flags_0B. Masking with top_bits and setting bit_7 clears the low
// six bits and keeps bit 6; masking with low_six_bits clears bits 6 and 7 and leaves the rest.
constexpr u8 top_bits = 0xC0, bit_7 = 0x80, low_six_bits = 0x3F;

/// The fixed box that the main actor must stand inside.
constexpr u16 box_x = 0x231C, box_z = 0x22FB;
// These are the widths before the main actor's own half_80 and half_82 are counted in. With
// half_80 at 0x20 and half_82 at 0x40, the accepted x runs from 0x22FC to 0x2A44.
constexpr s32 box_x_bound = 0x708, box_z_bound = 0xD48;

/// Halfword arithmetic of the compiled code: the sum is stored, and what is read back is the stored half.
s16 plus(s32 a, s32 b) { return s16(a + b); }

/// V + A, V read first.
s16 accelerated_speed(Ptr<Routine1Actor> self) {
    // The sum is returned, not stored, and wraps to 16 bits. Callers must write it to the vertical
    // speed before moving y, because the move reads the stored speed.
    const s32 speed = self->vertical_speed();
    return plus(speed, self->vertical_acceleration());
}

/// The y word moved by V, the word read first.
void move_y_by_speed(Ptr<Routine1Actor> self) {
    // The speed is scaled by 256 before it joins the 32-bit y word, so a speed of -0x3800 moves
    // the word by -0x380000. Negative speeds go up, which is why the landing tests wait for y to
    // grow to a limit.
    const s32 y = self->fine_y();
    self->fine_y() = y + (s32(self->vertical_speed()) << 8);
}

/// The point call: the point (x, -0xA00, z) for resident_8002AE0C, while z lies in 0x2560..0x2DDE.
Answer point_call(bool at_own_x) {
    // The actor is taken from s1 and not passed as an argument, so this helper works only where
    // the routine already holds the actor there.
    constexpr Ref<Routine1Actor> self{s1};
    constexpr LocalRecord<ShortVector> point{0x10};

    SECTION(0) {
        // Outside the walk range nothing is called. Callers therefore need no range test of their
        // own, even when the actor walks past the end of the range on its way off.
        if (u16(u16(self->z()) - walk_z_from) > walk_span) return done();
        BLOCK(0x00, 9);
        // Only the finale asks for the actor's own x, because the jump and swing carry it
        // sideways. The other callers use the fixed 0x25B2.
        point->x() = at_own_x ? s16(self->x()) : point_x;
        point->y() = point_y;
        point->z() = self->z();
        return leave_to_callee(resident_8002AE0C(point.get(), 0x60, 1), 0x24);
    }
}

/// The height-over-z rule, after a walking step: inside its z range the height follows z, and the shared position
/// block gets the flag, the z and the y.
Answer apply_height_over_z() {
    // Both s1 and s0 must be ready on entry: the actor in s1 and the record holding the shared
    // block in s0. The callers load s0 just before the walking step that precedes this rule.
    constexpr Ref<Routine1Actor> self{s1};
    constexpr Ref<BlockRecord> block_record{s0};

    SECTION(0) {
        if (u16(u16(self->z()) - height_z_from) > height_span) goto outside_the_rule;
        BLOCK(0x00, 13);
        // At z = 0x299F, the middle of the range, 1279 * 2048 / 2558 gives 1024, a quarter turn
        // with a sine of 4096. The height is then 128 below the raised level, -0xC8C, and the
        // block's y is -0xC00.
        a0 = divide((s32(self->z()) - height_z_from) << 11, q_divisor);
        CALL(resident_sin(a0), 0x34, 11);
        self->y() = ((s32(v0) << 7) >> 12) + raised_level;
        block_record->block()->load_flag() = 1;
        block_record->block()->load_z() = self->z();
        block_record->block()->sag_y() = s32(self->y()) + block_y_offset;
        return done();

    outside_the_rule:
        BLOCK(0x60, 1);
        // The height is left alone here as well, so past the range the actor keeps whatever y it
        // had.
        block_record->block()->load_flag() = 0;
        return done();
    }
}

/// Adds the vertical speed to the height, after the acceleration and a cap that keeps the speed at or below `cap`.
Answer airborne_step(s16 cap) {
    // Acceleration comes first, then the cap, then the move, so the capped speed already applies
    // to this step. The cap limits only the upper side: a fast rise, which is a large negative
    // speed, passes through unchanged.
    constexpr Ref<Routine1Actor> self{s1};

    SECTION(0) {
        self->vertical_speed() = accelerated_speed(self);
        // With a positive cap this is a limit on falling speed. With a negative cap it forces the
        // actor to keep rising at least that fast, which is how the climb uses it.
        if (self->vertical_speed() <= cap) goto capped;
        BLOCK(0x00, 2);
        self->vertical_speed() = cap;
    capped:
        JOIN(0x08, 5);
        move_y_by_speed(self);
        return done();
    }
}

/// The main-actor box test: whether the main actor stands inside the fixed box.
Answer main_actor_in_box() {
    SECTION(0) {
        // Any other state of the main actor counts as outside, whatever its position, so a change
        // of state alone ends the choosing cycle of walks and hops.
        if (main_actor->state() != 2) return done(false);
        BLOCK(0x00, 10);
        {
            const u16 x = main_actor->x();
            // The difference is cut to 16 bits unsigned, so a main actor on the low side of the
            // box wraps to a large value and fails the same comparison that guards the high side.
            const s32 x_part = u16(x - box_x + u16(main_actor->half_80()));
            if (x_part > main_actor->half_82() + box_x_bound) return done(false);
        }
        BLOCK(0x28, 10);
        const u16 z = main_actor->z();
        const s32 z_part = u16(z - box_z + u16(main_actor->half_80()));
        // The z test has the same form as the x test and is reached only when x has passed. Its
        // result becomes the answer that callers read with passed().
        return done(z_part <= main_actor->half_82() + box_z_bound);
    }
}

// Each call runs one case, chosen by the sub-state byte, and most cases then choose a stage by the
// sub-state step. A change of sub-state normally takes effect on the next call. Every path leaves
// through common_exit, which clears the event byte, so new paths must end there too.
Answer routine_1() {
    constexpr Frame frame{48, 24, s0, s1, s2, s3, s4, ra};
    constexpr Ref<Routine1Actor> self{s1};
    constexpr Ref<BlockRecord> block_record{s0};
    // This shares s0 with block_record but holds the address of the block itself, not of the
    // record. It is valid only in the finale, after s0 has been loaded with the +0x60 offset.
    constexpr Ref<PositionBlock> p{s0};
    // All three names are the register v1, so setting one ends the life of the others. The finale
    // also uses v1 for the link before it loads the step.
    constexpr Int s{v1}, step{v1}, next{v1};

    ROUTINE(0x8012397C, 13) {
        frame.open();
        self = a0;
        s = self->sub_state_byte();
        if (s >= sub_state_count) goto common_exit;
        BLOCK(0x801239B0, 7);
        JUMP(sub_state_table[s])
        CASE(0x801239CC, 11) {
            self->kind_active_byte() = kind_active_value_9;
            self->heading() = set_up_heading;
            self->came_down() = 0;
            self->set_up_code() = common_set_up_code;
            CALL(resident_80041718(self, set_up_call_code, 0), 0x801239F8, 5);
            // Only the value 1 makes a child. With any other value the child field is not written
            // here.
            if (progress_800BF8DA != 1) goto settle;
            BLOCK(0x80123A0C, 2);
            CALL(spawn_carried_prop(self, 0), 0x80123A14, 1);
            self->child() = v0;
        settle:
            JOIN(0x80123A18, 2);
            CALL(search_ground_height(self), 0x80123A20, 2);
            // Set-up runs on into the waiting code in the same call, so the trigger is already
            // tested on the first call.
            self->sub_state_step() = 0;
            self->sub_state_byte() = SubState::waiting;
            goto waiting;
        }
        CASE(0x80123A68, 4) {  // the introductory sequences
            self->byte_01() = 1;
            CALL(resident_80077E7C(self), 0x80123A78, 2);
            CALL(resident_80041098(self), 0x80123A80, 4);
            // The steps below run only once the current sequence reports finished. The one started
            // while waiting must therefore end before wide_test is asked, and each introduction
            // must end before the step after it runs.
            if (self->sequence_status() != SequenceStatus::finished) goto common_exit;
            BLOCK(0x80123A90, 4);
            step = self->sub_state_step();
            if (step == 1) goto turn_to_0xC00;
            BLOCK(0x80123AA0, 2);
            if (step == 0) goto introduce;
            BLOCK(0x80123AA8, 3);
            if (step != 2) goto common_exit;
            BLOCK(0x80123AB4, 5);
            // Step 2 is reached after an introduction has finished. The step goes back to 0
            // because the leap indexes its own table with the same byte.
            self->sub_state_step() = 0;
            self->sub_state_byte() = SubState::leaping_up;
            goto common_exit;

        introduce:
            BLOCK(0x80123AC8, 2);
            CALL(wide_test(), 0x80123AD0, 2);
            // A zero answer leads back to waiting: it plays another sequence, turns the actor to
            // 0xC00 and waits for the trigger again. A nonzero answer picks an introduction and
            // goes on to the leap.
            if (v0 != 0) goto wide_test_nonzero;
            BLOCK(0x80123AD8, 6);
            self->kind_active_byte() = kind_active_value_3;
            CALL(resident_80040D68(self, stage_f::sequence_8013F730), 0x80123AF0, 4);
            self->sequence_status() = sequence_status_2;
            self->sub_state_step() = 1;
            goto common_exit;

        wide_test_nonzero:
            BLOCK(0x80123B00, 5);
            if (progress_800BF8DA != 0) goto progress_8DA_nonzero;
            BLOCK(0x80123B14, 2);
            a1 = intro_80134884;
            goto start_intro;

        progress_8DA_nonzero:
            BLOCK(0x80123B1C, 4);
            // came_down is set when the actor lands after leaping down, so this separates a repeat
            // round from the first one. Both rounds play the same sequence and differ in the
            // result byte, 10 for a repeat and 11 otherwise. Clearing the flag makes it count once
            // per descent.
            if (self->came_down() == 0) goto came_down_zero;
            BLOCK(0x80123B2C, 3);
            self->result_byte() = 10;
            self->came_down() = 0;
            goto start_8013490C;

        came_down_zero:
            BLOCK(0x80123B38, 1);
            self->result_byte() = 11;
        start_8013490C:
            JOIN(0x80123B3C, 2);
            a1 = intro_8013490C;
        start_intro:
            JOIN(0x80123B44, 2);
            CALL(resident_80040D68(self, a1), 0x80123B4C, 4);
            self->sequence_status() = sequence_status_2;
            self->sub_state_step() = 2;
            goto common_exit;

        turn_to_0xC00:
            BLOCK(0x80123B5C, 5);
            CALL(resident_80041438(self, set_up_heading, 0x100), 0x80123B70, 2);
            if (v0 == 0) goto common_exit;
            BLOCK(0x80123B78, 5);
            self->kind_active_byte() = kind_active_value_9;
            // The step is still 1 here. That does no harm because the waiting code sets it to 0
            // before it enters the introductions again.
            self->sub_state_byte() = SubState::waiting;
            goto common_exit;
        }
        // The steps run in this order: start the sequence, wait for it, climb, arc over to the
        // raised level, then either turn to heading 0 or play the landing sequence. Both endings
        // make the same two calls and enter the watching walk at step 0.
        CASE(0x80123B8C, 4) {  // the leap up
            self->byte_01() = 1;
            CALL(resident_80077E7C(self), 0x80123B9C, 4);
            step = self->sub_state_step();
            if (step >= leap_steps) goto common_exit;
            BLOCK(0x80123BAC, 8);
            JUMP(leap_step_table[step])
            CASE(0x80123BCC, 7) {
                self->kind_active_byte() = 2;
                self->event_byte() = 0;
                CALL(resident_80040D68(self, leap_sequence), 0x80123BE8, 4);
                self->sequence_status() = sequence_status_2;
                // The step advances and the sequence check runs in the same call. Later calls
                // enter at that check directly through the table, so the sequence is started only
                // once.
                self->sub_state_step() = self->sub_state_step() + 1;
                goto leap_sequence_check;
            }
            CASE(0x80123C34, 9) {  // climbing
                // The climb starts at -0x3800 and loses 0x280 of upward speed per call, so the cap
                // of -0x1E00 takes hold on the eleventh. From then on the rise is steady and
                // cannot die out before the height test below is met.
                RUN(0x80123C58, 0x80123C60, airborne_step(-0x1E00));
                JOIN(0x80123C74, 2);
                // The climb ends once y is above -0xDAC, which is 0xA0 higher than the raised
                // level. That leaves room for the arc to come down onto it from above.
                if (self->y() >= -0xDAC) goto common_exit;
                BLOCK(0x80123C7C, 6);
                CALL(resident_800416A8(self, -1, 0), 0x80123C94, 4);
                CALL(resident_80041718(self, climb_code, 0), 0x80123CA4, 2);
                self->sub_state_step() = self->sub_state_step() + 1;
                goto common_exit;
            }
            CASE(0x80123CAC, 17) {  // the arc up to the raised level
                // This is the airborne step without its cap, because here the speed has to pass
                // through zero for the actor to turn downwards. It starts from the speed the climb
                // left behind.
                self->vertical_speed() = accelerated_speed(self);
                move_y_by_speed(self);
                self->x() = plus(self->x(), 24);
                // The sideways move stops at 0x26CA. From x = 0x25B2 the distance is 280, so at 24
                // per call the clamp is reached on the twelfth call.
                if (self->x() <= 0x26C9) goto x_at_most_0x26CA;
                BLOCK(0x80123CF0, 2);
                self->x() = 0x26CA;
            x_at_most_0x26CA:
                JOIN(0x80123CF8, 4);
                // The test is valid on the way up as well as down, because the climb ended above
                // this height. When it is met, x and y are set to exact values, which removes any
                // overshoot from the last move.
                if (self->y() < -0xCF8) goto common_exit;
                BLOCK(0x80123D08, 8);
                self->flags_0B() = (self->flags_0B() & top_bits) | bit_7;
                CALL(resident_800416A8(self, 14, stage_f_state_table), 0x80123D28, 4);
                CALL(resident_80041718(self, common_set_up_code, 0), 0x80123D38, 8);
                self->y() = -0xCF8;
                self->x() = 0x26CA;
                if (progress_800BF8DA != 0) goto no_landing_sequence;
                BLOCK(0x80123D58, 4);
                CALL(resident_80040D68(self, landing_sequence), 0x80123D68, 3);
                self->sequence_status() = sequence_status_2;
                // Jumping to step 5 passes over the turn to heading 0, which belongs to the branch
                // without a landing sequence.
                self->sub_state_step() = 5;
                goto common_exit;

            no_landing_sequence:
                BLOCK(0x80123D74, 2);
                self->sub_state_step() = self->sub_state_step() + 1;
                goto common_exit;
            }
            CASE(0x80123D7C, 4) {
                CALL(resident_80041438(self, 0, 0x100), 0x80123D8C, 2);
                if (v0 == 0) goto common_exit;
                BLOCK(0x80123D94, 2);
                CALL(resident_8006E1E4(self), 0x80123D9C, 2);
                CALL(resident_80042310(), 0x80123DA4, 2);
                self->sub_state_step() = 0;
                self->sub_state_byte() = SubState::walking_and_watching;
                goto common_exit;
            }
            CASE(0x80123DAC, 2) {
                CALL(resident_80041098(self), 0x80123DB4, 4);
                if (self->sequence_status() != SequenceStatus::finished) goto common_exit;
                BLOCK(0x80123DC4, 2);
                CALL(resident_8006E1E4(self), 0x80123DCC, 2);
                CALL(resident_80042310(), 0x80123DD4, 2);
                self->sub_state_step() = 0;
                self->sub_state_byte() = SubState::walking_and_watching;
                goto common_exit;
            }
            ALSO(0x80123BF8);
            END_JUMP
        }
        CASE(0x80123DDC, 2) {  // along the raised level, watching
            CALL(resident_8007778C(self), 0x80123DE4, 5);
            // The main actor is tested only when the actor itself is within the walk range.
            // Otherwise the actor keeps walking towards 0x2DDE, and the choosing cycle cannot
            // start from a z outside the range.
            if (u16(u16(self->z()) - walk_z_from) > walk_span) goto walk_steps;
            BLOCK(0x80123DF8, 5);
            RUN(0x80123E0C, 0x80123E34, main_actor_in_box());
            if (!passed()) goto walk_steps;
            BLOCK(0x80123E5C, 6);
            RUN(0x80123E74, 0x80123E74, point_call(false));
            BLOCK(0x80123E98, 8);
            // The count has to be cleared here because its halfword may still hold a hop's base
            // height from an earlier round.
            self->hop_choices() = 0;
            self->sub_state_step() = 0;
            self->sub_state_byte() = SubState::choosing;
            block_record = block_record_ptr;
            block_record->block()->load_flag() = 1;
            goto common_exit;

        walk_steps:
            BLOCK(0x80123EB8, 4);
            step = self->sub_state_step();
            if (step == 1) goto walk_step_1;
            BLOCK(0x80123EC8, 3);
            if (step == 2) goto walk_step_2;
            BLOCK(0x80123ED4, 2);
            if (step != 0) goto common_exit;
            BLOCK(0x80123EDC, 9);
            self->kind_active_byte() = 1;
            self->byte_0C() = 2;
            v0 = -walk_speed;
            // Either sign leads to 0x2DDE: from beyond it the actor walks back, and from below or
            // exactly on it the speed is positive. In the last case the arrival test passes at
            // once.
            if (self->z() > 0x2DDE) goto set_speed;
            BLOCK(0x80123F00, 1);
            v0 = walk_speed;
        set_speed:
            JOIN(0x80123F04, 12);
            self->speed() = v0;
            self->half_48() = 0;
            self->vertical_speed() = 0;
            self->half_4C() = 0x100;
            self->air_phase() = AirPhase::on_ground;
            CALL(resident_80041768(self, walk_code, 4), 0x80123F34, 3);
            self->sub_state_step() = self->sub_state_step() + 1;
            goto walk_step_1;
        }
        CASE(0x801240DC, 6) {  // choose between a walk and a hop
            RUN(0x801240F4, 0x801240F4, point_call(false));
            BLOCK(0x80124118, 2);
            CALL(resident_8007778C(self), 0x80124120, 4);
            // Near either end the walk is forced inwards: above 0x2D15 towards smaller z, and at
            // or below 0x2628 towards larger z. These limits lie about 200 units inside the walk
            // range, so chance decides only in the middle.
            if (self->z() <= 0x2D15) goto z_at_most_0x2D15;
            BLOCK(0x80124130, 3);
            self->speed() = -walk_speed;
            next = SubState::walking;
            goto chosen_move;

        z_at_most_0x2D15:
            BLOCK(0x8012413C, 4);
            if (self->z() > 0x2628) goto by_chance;
            BLOCK(0x8012414C, 3);
            self->speed() = walk_speed;
            next = SubState::walking;
            goto chosen_move;

        by_chance:
            BLOCK(0x80124158, 3);
            CALL(resident_rand(), 0x80124164, 6);
            if (bytes_80134A8C[v0 & 7] == 0) goto walk_either_way;
            BLOCK(0x8012417C, 3);
            // The hop needs both a nonzero table byte and a count that is not positive. Failing
            // either one gives a walk in a random direction.
            if (self->hop_choices() > 0) goto walk_either_way;
            BLOCK(0x80124188, 2);
            next = SubState::hopping;
            goto chosen_move;

        walk_either_way:
            BLOCK(0x80124190, 2);
            CALL(resident_rand(), 0x80124198, 6);
            a0 = walk_speed;
            if (bytes_80134A94[v0 & 7] != 0) goto set_direction;
            BLOCK(0x801241B0, 1);
            a0 = -walk_speed;
        set_direction:
            JOIN(0x801241B4, 2);
            self->speed() = a0;
            next = SubState::walking;
        chosen_move:
            JOIN(0x801241BC, 6);
            self->sub_state_byte() = next;
            self->sub_state_step() = 0;
            // The byte just stored is read back to tell the two moves apart: a hop raises the
            // count and a walk clears it. The count lasts only until the hop's first call, which
            // stores the base height in the same halfword.
            if (self->sub_state_byte() != SubState::hopping) goto reset_choices;
            BLOCK(0x801241D4, 4);
            self->hop_choices() = plus(self->hop_choices(), 1);
            goto set_block_flag;

        reset_choices:
            BLOCK(0x801241E4, 1);
            self->hop_choices() = 0;
        set_block_flag:
            JOIN(0x801241E8, 4);
            block_record = block_record_ptr;
            block_record->block()->load_flag() = 1;
            goto common_exit;
        }
        CASE(0x801241F8, 6) {  // walking
            RUN(0x80124210, 0x80124210, point_call(false));
            BLOCK(0x80124234, 2);
            CALL(resident_8007778C(self), 0x8012423C, 5);
            // The box is tested again on every call, so a walk or hop is abandoned as soon as the
            // main actor leaves. Both sub-states share the exit for that, which is placed in the
            // hopping case.
            RUN(0x80124250, 0x80124278, main_actor_in_box());
            if (!passed()) goto box_test_failed;
            BLOCK(0x801242A0, 4);
            if (self->sub_state_step() != 0) goto walk;
            BLOCK(0x801242B0, 2);
            CALL(resident_rand(), 0x801242B8, 13);
            // The masked random value is 0 or 0x200, so the division gives 0 or 34 and the walk
            // lasts 20 or 54 calls. Step 0 sets this once, and the later calls of the same walk
            // only count it down.
            self->timer() = divide_by<15>(v0 & 0x200) + 20;
            CALL(resident_80041768(self, walk_code, 4), 0x801242EC, 3);
            self->sub_state_step() = self->sub_state_step() + 1;
        walk:
            JOIN(0x801242F8, 6);
            block_record = block_record_ptr;
            CALL(resident_80041A1C(self, 1), 0x80124310, 6);
            RUN(0x80124328, 0x80124388, apply_height_over_z());
            JOIN(0x8012438C, 4);
            // Both limits are pulled in by one, so this accepts 0x2561 through 0x2DDD. Standing
            // exactly on an end counts as having arrived, and anything past it is clamped back.
            if (u16(u16(self->z()) - (walk_z_from + 1)) > walk_span - 2) goto at_an_end;
            BLOCK(0x8012439C, 7);
            self->timer() = plus(self->timer(), -1);
            if (self->timer() > 0) goto common_exit;
            BLOCK(0x801243B8, 3);
            self->sub_state_step() = 0;
            self->sub_state_byte() = SubState::choosing;
            goto common_exit;

        at_an_end:
            BLOCK(0x801243C4, 4);
            v0 = walk_z_from;
            if (self->z() <= s16(walk_z_from)) goto clamp_to_the_end;
            BLOCK(0x801243D4, 1);
            v0 = walk_z_to;
        clamp_to_the_end:
            JOIN(0x801243D8, 8);
            self->z() = v0;
            // The step is not cleared on this path. The choosing code sets it to 0 itself when it
            // picks the next move.
            self->sub_state_byte() = SubState::choosing;
            goto common_exit;
        }
        CASE(0x801243F8, 6) {  // hopping in place
            RUN(0x80124410, 0x80124410, point_call(false));
            BLOCK(0x80124434, 2);
            CALL(resident_8007778C(self), 0x8012443C, 5);
            RUN(0x80124450, 0x80124478, main_actor_in_box());
            if (!passed()) goto box_test_failed;
            BLOCK(0x801244A0, 4);
            step = self->sub_state_step();
            if (step == 1) goto hop;
            BLOCK(0x801244B0, 3);
            if (step == 0) goto start_hop;
            goto count_down;

        box_test_failed:
            BLOCK(0x801244BC, 8);
            // A hop broken off here leaves y wherever the sine had put it. The next walking step
            // computes the height from z again, so nothing restores the base height at this point.
            self->sub_state_byte() = SubState::walking_and_watching;
            self->sub_state_step() = 0;
            block_record = block_record_ptr;
            block_record->block()->load_flag() = 1;
            goto common_exit;

        start_hop:
            BLOCK(0x801244DC, 2);
            CALL(resident_rand(), 0x801244E4, 24);
            self->timer() = (v0 & 0xF) + 30;
            // The step spreads 0x3000, three full turns, over the timer. A timer of 30 gives 409
            // per call and a timer of 45 gives 273, so a longer hop is slower but has the same
            // number of swings.
            self->hop_step() = divide(0x3000, self->timer());
            self->hop_phase() = 0;
            // The base must be taken before the sine is added for the first time, because each
            // later height is computed from it and not from the previous y. This prevents rounding
            // from building up over the hop.
            self->hop_base_y() = self->y();
            CALL(resident_80041768(self, hop_code, 4), 0x80124544, 4);
            self->sub_state_step() = self->sub_state_step() + 1;
            goto count_down;

        hop:
            BLOCK(0x80124554, 9);
            {
                const s32 phase = self->hop_phase();
                self->hop_phase() = plus(phase, self->hop_step());
            }
            CALL(resident_sin(self->hop_phase()), 0x80124578, 3);
            // A sine of 4096 shifted right by 6 is 64, so the actor moves up to 64 units above and
            // below its base.
            self->y() = s32(self->hop_base_y()) + (s32(v0) >> 6);
        count_down:
            JOIN(0x80124584, 6);
            self->timer() = plus(self->timer(), -1);
            if (self->timer() <= 0) goto hop_done;
            BLOCK(0x8012459C, 3);
            block_record = block_record_ptr;
            // Only the height is refreshed, together with the flag, since z does not change during
            // a hop.
            block_record->block()->sag_y() = s32(self->y()) + block_y_offset;
            block_record->block()->load_flag() = 1;
            goto common_exit;

        hop_done:
            BLOCK(0x801245A8, 4);
            // The phase falls short of three turns, because the first call only counts down and
            // the division rounds off. With a timer of 30 it ends at 29 * 409 = 11861 instead of
            // 12288, so the base height is put back exactly.
            self->y() = self->hop_base_y();
            CALL(resident_rand(), 0x801245B8, 6);
            if (bytes_80134A94[v0 & 7] == 0) goto back_to_choosing;
            BLOCK(0x801245D0, 5);
            CALL(resident_80074590(0x87, 0, 0), 0x801245E4, 2);
            next = SubState::leaping_down;
            goto hopped;

        back_to_choosing:
            BLOCK(0x801245EC, 1);
            next = SubState::choosing;
        hopped:
            JOIN(0x801245F0, 8);
            self->sub_state_byte() = next;
            self->sub_state_step() = 0;
            block_record = block_record_ptr;
            block_record->block()->sag_y() = s32(self->y()) + block_y_offset;
            block_record->block()->load_flag() = 1;
            goto common_exit;
        }
        CASE(0x80124610, 6) {  // jump down or start the finale
            RUN(0x80124628, 0x80124628, point_call(false));
            BLOCK(0x8012464C, 2);
            CALL(resident_8007778C(self), 0x80124654, 4);
            // The event is tested before the step, so it can start the finale at any point of the
            // leap down. The common exit clears the byte on every call, so only an event set since
            // then is seen, and one that arrives during another sub-state is dropped.
            if (self->event_byte() == 0) goto leap_down;
            BLOCK(0x80124664, 3);
            CALL(resident_80074590(0x89, 0, 0), 0x80124670, 11);
            self->kind_active_byte() = 2;
            self->air_phase() = AirPhase::on_ground;
            self->byte_0C() = 9;
            self->sub_state_step() = 0;
            self->sub_state_byte() = SubState::finale;
            CALL(resident_8007DEF8(5, 12, 3), 0x8012469C, 3);
            // The finale's last step waits until this is 0. If the call returns 0, that wait
            // passes at once.
            self->link() = v0;
            goto common_exit;

        leap_down:
            BLOCK(0x801246A8, 4);
            step = self->sub_state_step();
            if (step == 1) goto leap_step_1;
            BLOCK(0x801246B8, 3);
            if (step == 2) goto leap_step_2;
            BLOCK(0x801246C4, 2);
            if (step != 0) goto common_exit;
            BLOCK(0x801246CC, 12);
            self->vertical_speed() = -0x1800;
            self->air_phase() = AirPhase::rising;
            self->vertical_acceleration() = 0x280;
            CALL(resident_80041768(self, jump_down_code, 4), 0x801246FC, 4);
            self->sub_state_step() = self->sub_state_step() + 1;
            goto common_exit;

        leap_step_1:
            BLOCK(0x8012470C, 5);
            // Until the speed turns positive, step 1 runs the same motion as step 2 without
            // advancing. From -0x1800 at 0x280 per call, the speed is above zero after ten calls.
            if (self->vertical_speed() <= 0) goto leap_step_2;
            BLOCK(0x80124720, 4);
            self->air_phase() = AirPhase::falling;
            self->sub_state_step() = self->sub_state_step() + 1;
        leap_step_2:
            JOIN(0x80124730, 7);
            // The drift back is 16 per call and stops at 0x25B2. From the landing place 0x26CA
            // that takes eighteen calls, and the clamp absorbs the overshoot of the last one.
            self->x() = plus(self->x(), -16);
            if (self->x() > 0x25B1) goto x_at_least_0x25B2;
            BLOCK(0x8012474C, 2);
            self->x() = point_x;
        x_at_least_0x25B2:
            JOIN(0x80124754, 8);
            RUN(0x80124774, 0x8012477C, airborne_step(0x2000));
            JOIN(0x80124790, 2);
            // Landing is the only way out of this fall. It fixes x and y exactly, records the
            // descent in came_down and returns to waiting, so the whole round can be triggered
            // again.
            if (self->y() < -0xA90) goto common_exit;
            BLOCK(0x80124798, 6);
            CALL(resident_80074590(0x88, 0, 0), 0x801247B0, 19);
            self->y() = -0xA90;
            self->x() = point_x;
            self->kind_active_byte() = kind_active_value_9;
            self->byte_0C() = 9;
            self->vertical_speed() = -0x1C00;
            self->air_phase() = AirPhase::on_ground;
            self->came_down() = 1;
            self->sub_state_step() = 0;
            self->sub_state_byte() = SubState::waiting;
            self->flags_0B() = (self->flags_0B() & top_bits) | bit_7;
            goto common_exit;
        }
        CASE(0x801247FC, 6) {  // jump, swing, somersault and rest
            RUN(0x80124814, 0x80124814, point_call(true));
            BLOCK(0x80124838, 2);
            CALL(resident_8007778C(self), 0x80124840, 4);
            v1 = self->link();
            if (v1 == 0) goto finale_steps;
            BLOCK(0x80124850, 4);
            // This handshake runs on every finale call whatever the step, so the link may be
            // released long before the last step looks at it. The byte must be written before the
            // link is cleared, since the address is not kept anywhere else here.
            if (v1.as<Link>()->byte_04() != 2) goto finale_steps;
            BLOCK(0x80124860, 3);
            v1.as<Link>()->byte_04() = 3;
            self->link() = 0;
        finale_steps:
            JOIN(0x8012486C, 7);
            // From here to the end of the finale s0 is the block itself, so the steps must use p.
            // Going through block_record would add 0x60 a second time.
            s0 = block_record_ptr + 0x60;
            step = self->sub_state_step();
            if (step >= finale_steps) goto common_exit;
            BLOCK(0x80124888, 8);
            JUMP_OUT(finale_step_table[step])
            CASE(0x801248A8, 2) {  // take-off
                CALL(resident_8006E1C0(stage_objects::a0_8), 0x801248B0, 2);
                CALL(resident_8006CBA8(self->position()), 0x801248B8, 8);
                self->air_phase() = AirPhase::rising;
                // At 0x1C0 per call the rise takes 32 steps to reach zero speed. The call after
                // that finds the speed no longer negative, makes the apex calls and moves on to
                // the fall.
                self->vertical_speed() = -0x3800;
                self->vertical_acceleration() = 0x1C0;
                self->sub_state_step() = self->sub_state_step() + 1;
                goto common_exit;
            }
            CASE(0x801248D8, 4) {  // rising
                // The rising half jumps to the same motion code as the fall. What separates them
                // is air_phase, which that code checks before it accepts the catch.
                if (self->vertical_speed() < 0) goto falling;
                BLOCK(0x801248E8, 3);
                CALL(resident_800416A8(self, -1, 0), 0x801248F4, 4);
                CALL(resident_80041718(self, apex_code, 0), 0x80124904, 5);
                self->air_phase() = AirPhase::falling;
                self->sub_state_step() = self->sub_state_step() + 1;
                goto falling;
            }
            CASE(0x801249E4, 9) {  // the swing
                self->swing_angle() = plus(self->swing_angle(), -0x80);
                // The angle starts at 0x400 and loses 0x80 per call, so the swing ends after 88
                // calls at -0x2800. That is the same direction as 0x800 modulo a full turn of
                // 0x1000, so resetting it does not make the position jump.
                if (self->swing_angle() >= -0x27FF) goto swing_call;
                BLOCK(0x80124A08, 9);
                self->vertical_speed() = -0x3800;
                self->vertical_acceleration() = 0x280;
                self->swing_angle() = 0x800;
                self->sub_state_step() = self->sub_state_step() + 1;
                goto swing;

            swing_call:
                BLOCK(0x80124A2C, 4);
                if ((scratch_1F80017C & 0x1F) != 0) goto swing;
                BLOCK(0x80124A3C, 5);
                CALL(resident_80074590(6, -2, -20), 0x80124A50);
            swing:
                BLOCK(0x80124A50, 3);
                CALL(resident_cos(self->swing_angle()), 0x80124A5C, 8);
                // The block's y has to be written before the actor's, because the actor's y is
                // measured from it. The centre itself moves by up to 64 units around -0xC80.
                p->sag_y() = (s32(v0) >> 6) - 0xC80;
                p->load_flag() = 1;
                CALL(resident_sin(self->swing_angle()), 0x80124A7C, 10);
                // At 0x400, the angle set at the catch, this gives 0x26A0 minus the radius, which
                // is the x the actor was caught at, and the cosine term of y is 0. The swing
                // therefore starts without a jump.
                self->x() = 0x26A0 - (mul(self->swing_radius(), v0) >> 12);
                CALL(resident_cos(self->swing_angle()), 0x80124AA4, 9);
                self->y() = s32(p->sag_y()) + (mul(self->swing_radius(), v0) >> 12);
                goto common_exit;
            }
            CASE(0x80124AC8, 9) {  // the somersault
                self->swing_angle() = plus(self->swing_angle(), -0x118);
                // From 0x800 at 0x118 per call the limit is passed after 52 calls. Every one of
                // them also runs the drop code, so the actor can land before the turning is over.
                if (self->swing_angle() >= -0x2FFF) goto somersault_call;
                BLOCK(0x80124AEC, 4);
                self->swing_angle() = 0x800;
                self->sub_state_step() = self->sub_state_step() + 1;
                goto drop;

            somersault_call:
                BLOCK(0x80124AFC, 4);
                if ((scratch_1F80017C & 7) != 0) goto drop;
                BLOCK(0x80124B0C, 6);
                CALL(resident_80074590(6, -2, -20), 0x80124B24);
                goto drop;
            }
            CASE(0x80124C1C, 7) {  // the bobbing rest
                self->bob_phase() = plus(self->bob_phase(), 0x100);
                // The phase adds 0x100 per call and reaches 0x3000, three full turns, after 48
                // calls. Setting it to 0 there makes the last height exactly the base.
                if (self->bob_phase() <= 0x2FFF) goto bob;
                BLOCK(0x80124C38, 4);
                self->bob_phase() = 0;
                self->sub_state_step() = self->sub_state_step() + 1;
            bob:
                JOIN(0x80124C48, 5);
                CALL(resident_sin(self->bob_phase()), 0x80124C5C, 9);
                self->y() = s32(self->bob_base_y()) + (s32(v0) >> 6);
                p->sag_y() = s32(self->y()) + block_y_offset;
                p->load_flag() = 1;
                goto common_exit;
            }
            CASE(0x80124C80, 6) {  // waiting for the link
                p->load_flag() = 1;
                // The link is cleared by the handshake at the top of the finale, so this step
                // repeats until that has happened. Meanwhile the block's flag is kept at 1.
                if (self->link() != 0) goto common_exit;
                BLOCK(0x80124C98, 4);
                CALL(resident_80074590(0x8A, 0, 0x3C), 0x80124CA8, 4);
                CALL(resident_80074590(0x8A, 0, 0x3C), 0x80124CB8, 4);
                CALL(resident_80040D68(self, finale_sequence), 0x80124CC8, 6);
                self->sequence_status() = sequence_status_2;
                self->sub_state_step() = 0;
                self->sub_state_byte() = SubState::walking_off;
                goto common_exit;
            }
            ALSO(0x80124918);
            ALSO(0x80124B24);
            END_JUMP
        }
        // Step 0 waits for the finale's sequence, step 1 walks past the end of the height range,
        // and step 2 waits for the walk-off sequence before the hand-over. progress_800BF9EB is 0
        // from the start of the walk and becomes 1 when the actor is far enough.
        CASE(0x80124CE0, 2) {  // walking off, and the hand-over
            CALL(resident_8007778C(self), 0x80124CE8, 5);
            block_record = block_record_ptr;
            step = self->sub_state_step();
            if (step == 1) goto walk_off;
            BLOCK(0x80124CFC, 3);
            if (step == 2) goto hand_over;
            BLOCK(0x80124D08, 2);
            if (step != 0) goto common_exit;
            BLOCK(0x80124D10, 13);
            RUN(0x80124D44, 0x80124D44, point_call(false));
            BLOCK(0x80124D68, 3);
            block_record->block()->load_flag() = 1;
            CALL(resident_80041098(self), 0x80124D74, 4);
            if (self->sequence_status() != SequenceStatus::finished) goto common_exit;
            BLOCK(0x80124D84, 5);
            progress_800BF9EB = 0;
            CALL(resident_80040D68(self, walk_off_sequence), 0x80124D98, 12);
            self->sequence_status() = sequence_status_2;
            self->speed() = walk_speed;
            self->half_48() = 0;
            self->vertical_speed() = 0;
            self->half_4C() = 0x100;
            CALL(resident_80041768(self, walk_code, 4), 0x80124DC8, 3);
            self->sub_state_step() = self->sub_state_step() + 1;
            goto common_exit;

        walk_off:
            BLOCK(0x80124DD4, 5);
            RUN(0x80124DE8, 0x80124DE8, point_call(false));
            BLOCK(0x80124E0C, 2);
            CALL(resident_80041098(self), 0x80124E14, 4);
            block_record = block_record_ptr;
            CALL(resident_80041A1C(self, 1), 0x80124E24, 6);
            RUN(0x80124E3C, 0x80124E9C, apply_height_over_z());
            JOIN(0x80124EA0, 4);
            // The height range ends at 0x2E9E, so for the last 0x100 units before this limit the
            // height rule is already clearing the block's flag.
            if (self->z() <= 0x2F9E) goto common_exit;
            BLOCK(0x80124EB0, 15);
            self->flags_0B() = (self->flags_0B() & top_bits) | bit_7;
            progress_800BF9EB = 1;
            self->sub_state_step() = self->sub_state_step() + 1;
            goto common_exit;

        hand_over:
            BLOCK(0x80124EEC, 2);
            CALL(resident_80041098(self), 0x80124EF4, 4);
            if (self->sequence_status() != SequenceStatus::finished) goto common_exit;
            BLOCK(0x80124F04, 5);
            // The sub-state and step must be 0 along with the new routine number, because both
            // bytes still hold values that belong to this routine.
            reached_routine = 2;
            self->routine() = 2;
            self->sub_state_step() = 0;
            self->sub_state_byte() = 0;
            goto common_exit;
        }
        ALSO(0x80123A28);
        END_JUMP

    waiting:
        // Both the end of set-up and later calls through the table arrive here. Nothing changes
        // until the flag byte equals the trigger.
        JOIN(0x80123A28, 2);
        CALL(resident_8007778C(self), 0x80123A30, 4);
        if (self->flag_byte() != trigger) goto common_exit;
        BLOCK(0x80123A40, 3);
        self->kind_active_byte() = kind_active_value_3;
        CALL(wide_choice(3), 0x80123A4C, 4);
        CALL(resident_80040D68(self, resident_800A3CD0), 0x80123A5C, 3);
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = 0;
        self->sub_state_byte() = SubState::introducing;
        goto common_exit;

    leap_sequence_check:
        JOIN(0x80123BF8, 2);
        CALL(resident_80041098(self), 0x80123C00, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto common_exit;
        BLOCK(0x80123C10, 9);
        // The leap begins only after its sequence has finished. Speed and acceleration are set
        // here for the climb, and bits 6 and 7 of flags_0B are cleared until the landing sets bit
        // 7 again.
        self->kind_active_byte() = kind_active_value_9;
        self->air_phase() = AirPhase::rising;
        self->vertical_speed() = -0x3800;
        self->vertical_acceleration() = 0x280;
        self->flags_0B() = self->flags_0B() & low_six_bits;
        self->sub_state_step() = self->sub_state_step() + 1;
        goto common_exit;

    walk_step_1:
        JOIN(0x80123F40, 6);
        block_record = block_record_ptr;
        CALL(resident_80041A1C(self, 1), 0x80123F58, 6);
        RUN(0x80123F70, 0x80123FD0, apply_height_over_z());
        JOIN(0x80123FD4, 4);
        // The sign of the speed tells from which side 0x2DDE is approached and so which comparison
        // means arrival. Both branches then set z to exactly 0x2DDE, which lies inside the walk
        // range, so the box test can run on the next call.
        if (self->speed() < 0) goto negative_direction;
        BLOCK(0x80123FE4, 9);
        RUN(0x80124008, 0x80124008, point_call(false));
        BLOCK(0x8012402C, 4);
        if (self->z() < s16(walk_z_to)) goto common_exit;
        BLOCK(0x8012403C, 5);
        self->z() = walk_z_to;
        self->sub_state_step() = self->sub_state_step() + 1;
        goto common_exit;

    negative_direction:
        BLOCK(0x80124050, 4);
        if (self->z() > s16(walk_z_to)) goto common_exit;
        BLOCK(0x80124060, 8);
        self->z() = walk_z_to;
        self->flags_0B() = self->flags_0B() & low_six_bits;
        self->sub_state_step() = self->sub_state_step() + 1;
        goto common_exit;

    // The actor has arrived and stays at this step until the box test at the top of the sub-state
    // succeeds. Each call only keeps the shared block valid.
    walk_step_2:
        BLOCK(0x80124080, 7);
        RUN(0x8012409C, 0x8012409C, point_call(false));
        BLOCK(0x801240C0, 7);
        block_record = block_record_ptr;
        block_record->block()->sag_y() = s32(self->y()) + block_y_offset;
        block_record->block()->load_flag() = 1;
        goto common_exit;

    falling:
        JOIN(0x80124918, 8);
        self->swing_angle() = plus(self->swing_angle(), 0x18);
        // The angle grows by 0x18 per call and stops at 0x400, the angle at which the swing
        // begins. The turn is thus usually complete before the catch, which sets 0x400 in any
        // case.
        if (self->swing_angle() <= 0x3FF) goto fall;
        BLOCK(0x80124938, 2);
        self->swing_angle() = 0x400;
    fall:
        JOIN(0x80124940, 8);
        RUN(0x80124960, 0x80124968, airborne_step(0x2000));
        JOIN(0x8012497C, 4);
        if (self->air_phase() != AirPhase::falling) goto call_8006CBA8;
        BLOCK(0x8012498C, 4);
        if (self->y() < -0xC7F) goto call_8006CBA8;
        BLOCK(0x8012499C, 5);
        CALL(resident_80074590(0xF, 0, 0), 0x801249B0, 13);
        self->y() = -0xC80;
        self->swing_angle() = 0x400;
        // The radius is the horizontal distance from the actor to x = 0x26A0 at the catch. Caught
        // at x = 0x2600, it is 0xA0. The swing reads it from this cell, so nothing may reuse the
        // halfword before the drop.
        self->swing_radius() = plus(0x26A0, -s32(self->x()));
        p->load_z() = self->z();
        self->sub_state_step() = self->sub_state_step() + 1;
        goto call_8006CBA8;

    drop:
        BLOCK(0x80124B24, 8);
        RUN(0x80124B44, 0x80124B4C, airborne_step(0x2000));
        JOIN(0x80124B60, 4);
        // The landing is refused while the actor is still rising, because the jump out of the
        // swing could otherwise end before it has begun to fall.
        if (self->vertical_speed() < 0) goto call_8006CBA8;
        BLOCK(0x80124B70, 4);
        if (self->y() < raised_level) goto call_8006CBA8;
        BLOCK(0x80124B80, 3);
        CALL(resident_80074590(0xF, 0, 0), 0x80124B8C, 15);
        // The same halfword is the bob phase, so this also starts the bobbing at phase 0.
        self->swing_radius() = 0;
        self->y() = raised_level;
        a0 = divide((s32(self->z()) - height_z_from) * 2048, q_divisor);
        CALL(resident_sin(a0), 0x80124BC8, 15);
        // This is the height rule of the walk, worked out for the current z. The bob therefore
        // settles at the height a walking step would give there, not at the flat raised level
        // stored in y just before.
        self->bob_base_y() = ((s32(v0) << 7) >> 12) + raised_level;
        self->word_7C() = stage_f_state_table;
        self->swing_angle() = 0;
        self->resource() = set_up_word;
        CALL(resident_80041718(self, rest_code, 0), 0x80124C04, 2);
        // The step is set outright and not increased because the drop is run by both the
        // somersault and the step after it. Adding one from the somersault would lead back into
        // the fall.
        self->sub_state_step() = 6;
    call_8006CBA8:
        JOIN(0x80124C0C, 2);
        CALL(resident_8006CBA8(self->position()), 0x80124C14, 2);
        goto common_exit;

    common_exit:
        JOIN(0x80124F18, 3);
        // Clearing the event on every exit means it must be set afresh to be noticed. A path that
        // returned without passing here would leave an old event to start the finale later.
        self->event_byte() = 0;
        CALL(resident_8004190C(self), 0x80124F24, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_large_multi_state_actor

BODY(stage_f, func_8012397C, stage_f_large_multi_state_actor::routine_1());
