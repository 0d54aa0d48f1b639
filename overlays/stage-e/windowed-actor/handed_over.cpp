// The windowed actor while it is handed over: it settles, with a random turn that dies away and a hover, and goes back
// to main state 1; glides along the target heading inside the limits of its zone, or falls spinning until it touches
// something.
#include "game/main_actor.h"
#include "game/maths.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "overlays/stage-e/windowed-actor/windowed.h"

namespace stage_e::windowed {
namespace {

// One jump address for each state below handed_over_states; the body tests that bound before it
// reads the table.
constexpr Table<u32> state_table{0x80109854};
constexpr u8 handed_over_states = 12;
// Keeps the state in bits 8 to 15 and the sub-state in bits 16 to 23, so one comparison tests
// both. A word holding state 4 and sub-state 0 gives 0x0400; with sub-state 1 it gives 0x010400
// and does not match.
constexpr u32 state_and_sub_state = 0x00FFFF00;
constexpr u32 state_4_start = 0x0400, state_5_start = 0x0500;  // state 4 or 5, sub-state 0
constexpr u32 state_8_start = 0x0800, state_7_start = 0x0700;  // state 8 or 7, sub-state 0
constexpr u8 state_4 = 4;  // in it the settle routine counts +0x42 down and calls no hover step
constexpr u8 falling_state = 2;
constexpr u8 settle_sequence = 13, glide_sequence = 15, fall_sequence = 17;
constexpr u16 state_4_countdown = 60;
constexpr u8 flag_0D_bit_02 = 0x02;  // of Actor::flags_0D
constexpr u8 active_state = 1, ending_state = 3;
constexpr u8 glide_value_6 = 6;                      // in byte +0, by the glide set-up
constexpr Routine spawn_bobbing_object{0x80123F28};  // the spawner: a nonzero low half refuses the fall

// Jumps on the state, and within each case on the sub-state. Most paths leave through tail, which
// makes the common calls and clears the contact; the paths that set ending_state leave by
// return_now and skip both.
Answer run_handed_over_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<WindowedActor> self{s0};
    // The first four share v1 with state and sub_state below, so a state read earlier is gone once
    // one of them is written and has to be loaded again.
    constexpr Int angle_a{v1}, turn_value{v1}, z_limit{v1}, speed{v1}, t{v0};
    constexpr Var<u8> state{v1}, sub_state{v1};

    ROUTINE(0x80116994, 11) {
        frame.open();
        self = a0;
        s1 = self + 0x60;
        state = self->state();
        // A state outside the table does no work of its own but still goes through the common
        // tail.
        if (state >= handed_over_states) goto tail;
        BLOCK(0x801169C0, 8);
        JUMP_OUT(state_table[u32(state)])
        CASE(0x801169E0, 7) {
            // The settle routine: states 4 and 5 call resident_80077E20 in their sub-state 0.
            if ((self->state_word() & state_and_sub_state) != state_4_start) goto state_5_test;
            BLOCK(0x801169FC, 7);
            // Set in sub-state 0 alone. The same frame already takes the first count from it
            // further down.
            self->step_countdown() = state_4_countdown;
            CALL(resident_80077E20(self, 32, 48, 255), 0x80116A18, 1);
        state_5_test:
            JOIN(0x80116A1C, 6);
            if ((self->state_word() & state_and_sub_state) != state_5_start) goto settle_steps;
            BLOCK(0x80116A34, 4);
            CALL(resident_80077E20(self, 255, 48, 48), 0x80116A44);
        settle_steps:
            BLOCK(0x80116A44, 4);
            // On the first frame sub-states 0, 1 and 2 run one after another by falling through,
            // and later frames enter at sub-state 2. Anything higher goes to the tail.
            sub_state = self->sub_state();
            if (sub_state == 1) goto settle_sub_state_1;
            BLOCK(0x80116A54, 2);
            if (s32(sub_state) >= 2) goto later_settle;
            BLOCK(0x80116A5C, 2);
            if (sub_state == 0) goto settle_start;
        later_settle:
            BLOCK(0x80116A64, 2);
            if (sub_state == 2) goto to_settling;
            BLOCK(0x80116A6C, 2);
            goto tail;
        to_settling:
            BLOCK(0x80116A74, 2);
            goto settling;
        settle_start:
            BLOCK(0x80116A7C, 2);
            CALL(resident_8004766C(self), 0x80116A84, 2);
            CALL(resident_80049674(self), 0x80116A8C, 5);
            // Read after the two calls above; keep that order. With the direction bit set, the
            // opposite angle is taken, wrapped by the mask.
            angle_a = u16(scratch_angle_1A0);
            if (!(self->flag_half() & direction_bit)) goto store_a;
            BLOCK(0x80116AA0, 3);
            angle_a = (angle_a + half_turn) & angle_mask;
        store_a:
            JOIN(0x80116AAC, 5);
            // The base heading stays fixed while the actor settles, and the random turn is added
            // to it on each frame.
            self->base_heading() = s16(angle_a);
            self->target_heading() = u16(angle_a);
            // Adding a quarter turn before masking moves the range from minus to plus a quarter
            // turn onto 0 to half a turn, so one comparison covers both sides. A difference of
            // exactly a quarter turn either way still sets the bit.
            JOIN(0x80116AC0, 12);
            // D: whether the direction opposite to the direction byte lies within a quarter turn of A.
            if ((((((self->direction_byte() << 4) - half_turn) & angle_mask) - angle_a + quarter_turn) & angle_mask)
                > u32(half_turn))
                goto clear_direction_bit;
            BLOCK(0x80116AF0, 3);
            self->flag_half() = self->flag_half() | direction_bit;
            goto direction_bit_stored;
        clear_direction_bit:
            BLOCK(0x80116AFC, 3);
            self->flag_half() = self->flag_half() & ~direction_bit;
        direction_bit_stored:
            JOIN(0x80116B08, 5);
            CALL(resident_80074590(143, 0, 0), 0x80116B1C, 4);
            self->step() = 0;
            ++self->sub_state();
        settle_sub_state_1:
            JOIN(0x80116B2C, 5);
            CALL(resident_800331D8(self, self->linked(), -100, 0), 0x80116B40, 10);
            // The hold bit stays on while the actor settles and is dropped when it goes back to
            // the active state.
            self->flag_byte_1B() = self->flag_byte_1B() | hold_bit;
            ++self->sub_state();
            self->step() = 0;
            CALL(resident_rand(), 0x80116B68, 6);
            // The result is pushed 0x1000 away from zero, so the turn is never a small one: a
            // random number of 0x8000 gives 0 and then 0x1000, while 0x7FFC gives -1 and then
            // -0x1001.
            t = (s32(v0) - 0x8000) >> 2;
            self->turn_offset() = s16(t);
            if (s16(t) >= 0) goto t_not_negative;
            BLOCK(0x80116B80, 2);
            turn_value = t - 0x1000;
            goto turn_stored;
        t_not_negative:
            BLOCK(0x80116B88, 1);
            turn_value = t + 0x1000;
        turn_stored:
            JOIN(0x80116B8C, 1);
            self->turn_offset() = s16(turn_value);
        settling:
            JOIN(0x80116B90, 4);
            if (self->state() != state_4) goto damp;
            BLOCK(0x80116BA0, 6);
            {
                // The value before the decrement is tested. Starting from 60, the 61st frame finds
                // 0 and ends state 4.
                const u16 old = self->step_countdown();
                self->step_countdown() = old - 1;
                if (s16(old) > 0) goto damp;
            }
            BLOCK(0x80116BB8, 5);
            // The state is read again below, so the hover step is already called in this frame.
            // The sub-state stays at 2, and the start of the routine is not repeated by this
            // change.
            self->state() = 0;
            self->flags_0D() = self->flags_0D() & ~flag_0D_bit_02;
        damp:
            JOIN(0x80116BCC, 3);
            CALL(resident_80049250(self, 0, 90), 0x80116BD8, 25);
            {
                // All four values are read before any is written, so the heading uses the turn as
                // it was before this frame's reduction.
                const s32 damped = self->damped_value(), base = u16(self->base_heading()), turn = self->turn_offset(),
                          climb = self->climb_angle();
                // Loses about a sixteenth each frame. The shift rounds down, so a positive value
                // reaches zero, while a negative one comes to rest at -15, where 15 >> 4 is 0. The
                // climb angle behaves in the same way.
                self->damped_value() = damped + ((-damped) >> 4);
                self->heading() = (base + u16(turn)) & angle_mask;
                // Loses about an eighth each frame: 0x1000 becomes 0xE00. A positive turn comes to
                // rest at 7 and a negative one reaches 0, so the heading ends at the base heading
                // or within 7 of it.
                self->turn_offset() = turn - (turn >> 3);
                self->climb_angle() = climb + ((-climb) >> 4);
            }
            if (self->state() == state_4) goto call_8004766C;
            BLOCK(0x80116C3C, 5);
            // Both kinds of variant use the same sequence and length; they differ only in which
            // hover step moves them.
            if (self->variant() >= anchored_variant_3) goto anchored;
            BLOCK(0x80116C50, 3);
            CALL(hover_step(self, settle_sequence, 120), 0x80116C5C, 2);
            goto hovered;
        anchored:
            BLOCK(0x80116C64, 3);
            CALL(anchored_hover(self, settle_sequence, 120), 0x80116C70, 1);
        hovered:
            JOIN(0x80116C74, 2);
            // Until the hover reports its end through the low half of v0, the actor stays handed
            // over and settles again next frame.
            if (!u16(v0)) goto call_8004766C;
            BLOCK(0x80116C7C, 11);
            self->kind_active_byte() = ActorFlag::bit_0x01;
            self->flags_0D() = self->flags_0D() & ~flag_0D_bit_02;
            self->flag_byte_1B() = self->flag_byte_1B() & ~hold_bit;
            // This gives the actor back to the dispatcher's active path. The hold bit and the
            // direction byte are cleared with it, so neither carries over into normal behaviour.
            self->main_state() = active_state;
            self->state() = 0;
            self->direction_byte() = 0;
        call_8004766C:
            JOIN(0x80116CA8, 2);
            CALL(resident_8004766C(self), 0x80116CB0, 2);
            goto tail;
        }
        CASE(0x80116CB8, 4) {
            s2 = 1;
            // Sub-state 0 sets the glide up and falls through into its first frame, 1 glides, and
            // 2 moves on to 3, which does nothing but the common tail.
            sub_state = self->sub_state();
            if (sub_state == 1) goto glide;
            BLOCK(0x80116CC8, 2);
            if (s32(sub_state) >= 2) goto later_glide;
            BLOCK(0x80116CD0, 2);
            if (sub_state == 0) goto glide_start;
        later_glide:
            BLOCK(0x80116CD8, 2);
            if (sub_state == 2) goto glide_over;
            BLOCK(0x80116CE0, 2);
            goto tail;
        glide_over:
            BLOCK(0x80116CE8, 2);
            self->sub_state() = 3;
            goto glide_tail;
        glide_start:
            BLOCK(0x80116CF0, 3);
            self->word_54() = 0;
            self->climb_angle() = 0;
            CALL(resident_80026100(8), 0x80116CFC, 4);
            // If the glide sequence is already the current one, it is not started again; the rest
            // of the set-up still runs.
            if (self->sequence_id() == glide_sequence) goto glide_sequence_started;
            BLOCK(0x80116D0C, 11);
            self->sequence_id() = glide_sequence;
            v0 = windowed_sequence_block;
            // The block begins with a table of offsets counted from its own start, so the entry is
            // added to the base to get an address. The linked object gets it before it is passed
            // to the call below.
            self->linked()->sequence_data() = v0 + Table<u32>{u32(v0)}[entry_18 + 1];
            CALL(resident_80077C40(self, stage_e_data_80139B24, glide_sequence, self->linked()), 0x80116D38);
        glide_sequence_started:
            BLOCK(0x80116D38, 12);
            self->extents(2) = 20;
            self->extents(3) = 100;
            self->flag_byte_1B() = self->flag_byte_1B() & ~hold_bit;
            CALL(resident_80074590(144, 0, 0), 0x80116D68, 10);
            self->travel_speed() = 256;
            self->vertical_speed_50() = 0;
            self->kind_active_byte() = glide_value_6;
            self->flags_0D() = self->flags_0D() & ~flag_0D_bit_02;
            self->bob_phase() = 0;
            self->sub_state() = 1;
        glide:
            JOIN(0x80116D90, 2);
            // Moves the actor first, so that the limits below correct the new position within the
            // same frame.
            CALL(travel_step(self), 0x80116D98, 5);
            if (self->zone() != 11) goto other_zone;
            BLOCK(0x80116DAC, 4);
            // Both z limits in this zone are lower bounds. Variants below anchored_variant_3 are
            // kept at 6600 or more and the others at 5200 or more: a z of 6000 becomes 6600 for
            // the former and stays for the latter.
            if (!(self->z() < 6600)) goto lower_z_limit;
            BLOCK(0x80116DBC, 5);
            if (self->variant() >= anchored_variant_3) goto lower_z_limit;
            BLOCK(0x80116DD0, 1);
            z_limit = 6600;
            JOIN(0x80116DD4, 1);
            self->z() = s16(z_limit);
        lower_z_limit:
            JOIN(0x80116DD8, 3);
            if (!(self->z() < 5200)) goto vertical_and_bob;
            BLOCK(0x80116DE4, 5);
            self->z() = 5200;
            goto vertical_and_bob;
        other_zone:
            BLOCK(0x80116DF8, 2);
            if (self->zone() == 24) goto x_limit;
            BLOCK(0x80116E00, 2);
            goto vertical_and_bob;
        x_limit:
            BLOCK(0x80116E08, 5);
            // In zone 24 the limit is on x instead, again as a lower bound: 9000 becomes 9082.
            if (!(self->x() < 9082)) goto vertical_and_bob;
            BLOCK(0x80116E1C, 1);
            self->x() = 9082;
        vertical_and_bob:
            JOIN(0x80116E20, 8);
            // The vertical speed and the bob are both added to fine_y. The bob uses the phase from
            // before this frame's advance, which is 0 on the first frame.
            self->fine_y() = self->fine_y() + (s32(self->vertical_speed_50()) << 8);
            CALL(resident_sin(s16(self->bob_phase())), 0x80116E40, 6);
            self->fine_y() = self->fine_y() + (s32(v0) << 7);
            CALL(resident_8004766C(self), 0x80116E58, 2);
            CALL(resident_80049760(self), 0x80116E60, 7);
            // Taken after resident_80049760 has run; the heading below is set from it, so it has
            // to come first.
            self->target_heading() = u16(scratch_angle_1A0);
            CALL(resident_8004954C(self, self->extents(0), 0), 0x80116E7C, 4);
            CALL(resident_800493E8(self, 0, -90), 0x80116E8C, 4);
            CALL(resident_80049250(self, 0, 90), 0x80116E9C, 5);
            // Direction bit and heading are set as a pair: when the byte is nonzero the bit is on
            // and the heading lies half a turn from the target. climb_step reads the bit in the
            // same sense.
            if (main_actor->byte_147()) goto glide_against;
            BLOCK(0x80116EB0, 4);
            self->flag_half() = self->flag_half() & ~direction_bit;
            self->heading() = self->target_heading();
            goto ease;
        glide_against:
            BLOCK(0x80116EC0, 5);
            self->flag_half() = self->flag_half() | direction_bit;
            self->heading() = (self->target_heading() - half_turn) & angle_mask;
        ease:
            JOIN(0x80116ED4, 17);
            // Eases the speed toward 64 by a sixteenth of the excess: 256 becomes 244 in the first
            // step. Coming from above it rests at 79, because 15 >> 4 is 0.
            self->travel_speed() = self->travel_speed() - ((self->travel_speed() - 64) >> 4);
            speed = u16(self->vertical_speed_50()) - (self->vertical_speed_50() >> 4);
            self->vertical_speed_50() = s16(speed);
            // A speed from -31 to 31 is set to zero. Without this a small positive speed would not
            // die away, since 15 >> 4 is 0: 33 becomes 31 and then 0.
            if (s16(speed) < -31) goto glided;
            BLOCK(0x80116F18, 1);
            JOIN(0x80116F1C, 3);
            if (s16(speed) >= 32) goto glided;
            BLOCK(0x80116F28, 1);
            self->vertical_speed_50() = 0;
        glided:
            JOIN(0x80116F2C, 8);
            self->bob_phase() = self->bob_phase() + 64;
            // The main actor is kept in the same zone as the gliding actor on every frame of the
            // glide.
            main_actor->zone() = self->zone();
        glide_tail:
            JOIN(0x80116F4C, 2);
            goto tail;
        }
        CASE(0x80116F54, 4) {
            CALL(resident_80080750(self, self->word_C0(), 0), 0x80116F64, 2);
            // A nonzero answer refuses the fall and the actor goes straight to its ending.
            // Otherwise the state changes and the fall begins in this same frame.
            if (v0) goto refused;
            BLOCK(0x80116F6C, 3);
            self->state() = falling_state;
            goto fall;
        }
        CASE(0x80116F78, 2) {
            CALL(spawn_bobbing_object(self), 0x80116F80, 3);
            // The low half alone decides, so the upper bits of v0 have no effect on the refusal.
            if (u16(v0)) goto refused;
            BLOCK(0x80116F8C, 9);
            self->state() = falling_state;
            if ((self->state_word() & state_and_sub_state) != state_8_start) goto state_7_test;
            BLOCK(0x80116FB0, 5);
            CALL(resident_80077E20(self, 255, 48, 48), 0x80116FC4, 1);
        state_7_test:
            JOIN(0x80116FC8, 6);
            if ((self->state_word() & state_and_sub_state) != state_7_start) goto fall;
            BLOCK(0x80116FE0, 4);
            CALL(resident_80077E20(self, 32, 48, 255), 0x80116FF0);
        fall:
            BLOCK(0x80116FF0, 4);
            sub_state = self->sub_state();
            // Sub-state 0 sets the fall up and leaves, so the first movement comes on the next
            // frame; 1 falls, and any other value ends the actor.
            if (sub_state == 0) goto fall_start;
            BLOCK(0x80117000, 2);
            if (sub_state == 1) goto falling;
            BLOCK(0x80117008, 2);
            self->main_state() = ending_state;
            goto return_now;
        fall_start:
            BLOCK(0x80117010, 4);
            if (self->sequence_id() == fall_sequence) goto fall_sequence_started;
            BLOCK(0x80117020, 11);
            self->sequence_id() = fall_sequence;
            v0 = windowed_sequence_block;
            self->linked()->sequence_data() = v0 + Table<u32>{u32(v0)}[entry_18 + 1];
            CALL(resident_80077C40(self, stage_e_data_80139B24, fall_sequence, self->linked()), 0x8011704C);
        fall_sequence_started:
            BLOCK(0x8011704C, 5);
            // The direction byte counts 256 to a turn, and the shift by 4 brings it to the scale
            // of the heading: 64 becomes 1024.
            a0 = self->direction_byte() << 4;
            CALL(resident_turn_direction(a0, self->target_heading_signed(), 0), 0x80117060, 2);
            // An answer of zero sets the direction bit, and a nonzero one clears it.
            if (v0) goto fall_bit_clear;
            BLOCK(0x80117068, 3);
            self->flag_half() = self->flag_half() | direction_bit;
            goto fall_set_up;
        fall_bit_clear:
            BLOCK(0x80117074, 3);
            self->flag_half() = self->flag_half() & ~direction_bit;
        fall_set_up:
            JOIN(0x80117080, 16);
            self->travel_speed() = -512;
            // The vertical speed starts negative and gains 4 a frame, so y first falls in value
            // and then rises: -40 reaches 0 after ten frames and the cap of 60 after twenty-five.
            self->vertical_speed_50() = -40;
            self->contact() = 0;
            self->sub_state() = 1;
            self->flag_byte_1B() = self->flag_byte_1B() & ~hold_bit;
            CALL(resident_80074590(143, 0, 0), 0x801170C0, 2);
            goto tail;
        falling:
            BLOCK(0x801170C8, 2);
            CALL(travel_step(self), 0x801170D0, 10);
            self->y() = u16(self->y()) + u16(self->vertical_speed_50());
            // A fixed amount is added each frame with no mask, so the actor keeps spinning and the
            // angle wraps in 16 bits.
            self->climb_angle() = u16(self->climb_angle()) + 204;
            // The tail cleared this at the end of the last frame, so a nonzero value was set since
            // then. It ends the fall without the test by resident_800495DC.
            if (self->contact()) goto call_800315D4;
            BLOCK(0x801170F8, 4);
            CALL(resident_800495DC(self, 50, 100), 0x80117108, 2);
            if (!v0) goto speed_up;
        call_800315D4:
            BLOCK(0x80117110, 2);
            CALL(resident_800315D4(self + 0x2C), 0x80117118, 2);
            self->main_state() = ending_state;
            goto return_now;
        speed_up:
            BLOCK(0x80117120, 9);
            speed = u16(self->vertical_speed_50()) + 4;
            self->vertical_speed_50() = s16(speed);
            // Exactly 60 is left as it is, and 64 is brought back to 60, so the fall does not get
            // any faster than that.
            if (s16(speed) <= 60) goto tail;
            BLOCK(0x80117144, 2);
            self->vertical_speed_50() = 60;
            goto tail;
        refused:
            // Reached from both ways into the fall. The actor ends without its fall sequence
            // having been started.
            self->main_state() = ending_state;
            goto return_now;
        }
        END_JUMP
    return_now:
        BLOCK(0x8011714C, 2);
        goto finish;
    tail:
        BLOCK(0x80117154, 2);
        // Common to the states that go on: resident_800518FC is called only if this answers
        // nonzero.
        CALL(resident_800777FC(self), 0x8011715C, 2);
        if (!v0) goto clear_contact;
        BLOCK(0x80117164, 2);
        CALL(resident_800518FC(self), 0x8011716C);
    clear_contact:
        BLOCK(0x8011716C, 1);
        // The contact is used up at the end of the frame, so the next frame sees just what has
        // been set after this point.
        self->contact() = 0;
    finish:
        JOIN(0x80117170, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::windowed

BODY(stage_e, func_80116994, stage_e::windowed::run_handed_over_body());
