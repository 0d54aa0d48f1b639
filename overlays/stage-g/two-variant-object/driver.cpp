// The two-variant object's driver, the hopping variant's handler and the sequence variant's set-up.
#include "game/compare_tree.h"
#include "overlays/stage-g/two-variant-object/two_variant_object.h"

namespace stage_g::two_variant_object {
namespace {

constexpr s32 value_15 = 15;
// Entries 19 and 14 of the resource pointer table are read through their cells when the set-up
// gets that far, so the table must be filled by then.
constexpr Cell<u32> resource_word_800ECFA4 = resource_ptr_table[19];
constexpr Cell<u32> resource_word_800ECF90 = resource_ptr_table[14];

/// The state that the set-up sets every object's record to before its variant's own.
void set_up_common(Ref<TwoVariantObject> self, u32 copied_word) {
    // Bits 6 and 7 of this byte change with the hop. The resting value is 0x40, which take-off
    // clears and a landing sets again.
    self->flags_0B() = 0x40;
    self->kind_active_byte() = 9;
    self->size_value_80() = 170;
    self->size_value_82() = 340;
    self->size_value_84() = 128;
    self->size_value_86() = 240;
    self->flag_byte() = 0;
    self->flag_29() = 0;
    self->resource() = copied_word;
}

/// Runs once a frame for every object of the class: a set-up over two frames, then the variant's handler.
Answer two_variant_driver() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    // The object stays in s1 and the constant 1 in s2 across the calls below. The code stores that
    // 1 as a byte and also compares the variant with it.
    constexpr Ref<TwoVariantObject> self{s1};
    constexpr Int life{s0}, one{s2}, variant{v1};

    STORES(0x8011C530, 0x8011C538, 0x8011C53C, 0x8011C540, 0x8011C5A0, 0x8011C5B4, 0x8011C5D4, 0x8011C5DC, 0x8011C5E4,
           0x8011C5EC, 0x8011C5F4, 0x8011C5FC, 0x8011C600, 0x8011C604, 0x8011C60C, 0x8011C638, 0x8011C644, 0x8011C680,
           0x8011C684, 0x8011C688, 0x8011C694, 0x8011C6A0, 0x8011C6E4, 0x8011C6EC);
    ROUTINE(0x8011C52C, 10) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        one = 1;
        if (life == Life::running) goto run_frame;
        BLOCK(0x8011C554, 2);
        if (u32(life) >= 2) goto late_life;
        BLOCK(0x8011C55C, 2);
        // The step is loaded before the lifecycle test, because the set-up branch tests v0 without
        // loading it again.
        v0 = self->set_up_step();
        if (life == Life::set_up) goto set_up;
        BLOCK(0x8011C564, 2);
        goto leave;
    late_life:
        BLOCK(0x8011C56C, 3);
        if (life == Life::final) goto call_8007A624;
        BLOCK(0x8011C578, 2);
        goto leave;

        // The first frame only arms the set-up; a nonzero answer of resident_800519E0 disarms it again.
    set_up:
        BLOCK(0x8011C580, 2);
        if (v0 == 0) goto arm;
        BLOCK(0x8011C588, 4);
        goto try_set_up;
    arm:
        BLOCK(0x8011C598, 3);
        self->set_up_step() = u8(one);
        goto leave;
    try_set_up:
        BLOCK(0x8011C5A4, 8);
        // The step goes back to 0 before the call, whatever the answer. After a nonzero answer the
        // next frame arms again and the one after retries, so attempts come every second frame:
        // step 0, 1, try, 0, 1, try.
        self->set_up_step() = 0;
        CALL(resident_800519E0(self, value_15, resource_word_800ECFA4, block_801290E0), 0x8011C5C4, 2);
        if (v0 != 0) goto leave;
        BLOCK(0x8011C5CC, 17);
        {
            // The resource word and the variant are both read before the common stores begin, and
            // the variant then stays in v1 for the two tests below.
            const u32 copied_word = resource_word_800ECF90;
            variant = self->variant();
            set_up_common(self, copied_word);
        }
        if (variant == Variant::sequence) goto sequence;
        BLOCK(0x8011C610, 2);
        if (variant == Variant::hopping) goto hopping;
        BLOCK(0x8011C618, 2);
        // A variant that is neither of the two still starts running. It gets only the common
        // set-up, and its frames run the shared calls without a handler.
        goto start_running;
    hopping:
        BLOCK(0x8011C620, 10);
        // Y grows downward here, so -1960 places the object 100 units above the landing height of
        // -1860.
        self->y() = -1960;
        self->heading() = 0x600;
        CALL(resident_object_set_state_table(self, stage_g_class_table, hopping_states), 0x8011C648, 4);
        CALL(resident_800416A8(self, -1, 0), 0x8011C658, 4);
        CALL(resident_80041718(self, 0x58, 0), 0x8011C668, 2);
        goto start_running;
    sequence:
        BLOCK(0x8011C670, 2);
        CALL(set_up_sequence(self), 0x8011C678);
    start_running:
        BLOCK(0x8011C678, 8);
        {
            // These stores come after the variant's own set-up and so replace whatever it left in
            // these fields. The heading is not among them, so the 0x600 or 0xA00 chosen by the
            // variant stays. Raising the lifecycle last makes the next frame take the running
            // path.
            const u8 next = self->lifecycle_byte() + 1;
            self->byte_7B() = 0x29;
            self->half_58() = 0;
            self->half_54() = 0;
            self->lifecycle_byte() = next;
        }
        goto leave;

    run_frame:
        BLOCK(0x8011C698, 3);
        self->byte_01() = u8(one);
        CALL(resident_80077E7C(self), 0x8011C6A4, 4);
        // The variant overwrites the answer of the call above, so that answer does not decide
        // whether a handler runs.
        v0 = self->variant();
        if (v0 == Variant::hopping) goto hopping_frame;
        BLOCK(0x8011C6B4, 2);
        // The set-up tests Variant::sequence by name, while this test uses the 1 in s2. The two
        // must stay equal, or a sequence object would be set up and then never reach its handler.
        if (v0 == one) goto sequence_frame;
        BLOCK(0x8011C6BC, 2);
        goto call_800518FC;
    hopping_frame:
        BLOCK(0x8011C6C4, 2);
        CALL(hopping_handler(self), 0x8011C6CC, 2);
        goto call_800518FC;
    sequence_frame:
        BLOCK(0x8011C6D4, 2);
        CALL(sequence_handler(self), 0x8011C6DC);
    call_800518FC:
        BLOCK(0x8011C6DC, 2);
        CALL(resident_800518FC(self), 0x8011C6E4, 3);
        // Both flags are cleared after the handler and the shared call have run, so a flag raised
        // between two frames is visible for one pass only.
        self->flag_29() = 0;
        self->flag_byte() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x8011C6F0, 2);
        CALL(resident_8007A624(self), 0x8011C6F8);
    leave:
        BLOCK(0x8011C6F8, 6);
        return frame.ret();
    }
}

// The hopping variant's arc: from where it stands to a fixed point, with x and z steps of the distance over 24, down to
// the landing height.
constexpr s32 target_x = 9400, target_z = 8500, landing_y = -1860;
constexpr s16 take_off_velocity = -10240, first_y_acceleration = 896;
constexpr u32 step_divisor = 24;

/// Phase 0 hops; then it writes 7 to progress byte 0x800BF9FA, waits for 10, and offers 2 in its handshake byte and
/// waits for 3.
struct HopPhase {
    // Phases advance by adding 1 to the stored byte, so the order of these values is the order of
    // play.
    enum : u8 { hopping, awaiting_progress, handshake };
};
struct HopStep {
    // Take-off and landing both add 1 to the step, so the order matters here too: the first
    // landing leads from in_arc to in_place, the second from in_place to landed.
    enum : u8 { waiting, in_arc, in_place, landed };
};
constexpr u8 start_value = 3;  // of progress_800BF9FE
constexpr u8 value_7 = 7, progress_9FA_10 = 10;
constexpr u8 handshake_2 = 2, handshake_3 = 3;

/// The step of the arc for a distance: (distance / 24, toward zero) << 8, plus the remainder.
s16 arc_step(s32 distance) {
    const s32 whole = divide_by<step_divisor>(distance);
    // The result is a step in 256ths of a unit, with the remainder added as 256ths. A distance of
    // 100 gives 4 and remainder 4, so 4 * 256 + 4 = 1028; -100 gives -1028. The result fits s16
    // for distances from -3072 to 3071; at 3072 the shifted part is already 32768 and wraps
    // negative.
    return s16((whole << 8) + (distance - s32(step_divisor) * whole));
}

/// One frame of the hopping variant.
Answer hopping_handler_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TwoVariantObject> self{s0};
    constexpr Int phase{v1}, step{v1};

    STORES(0x8011C2A4, 0x8011C2AC, 0x8011C34C, 0x8011C374, 0x8011C380, 0x8011C390, 0x8011C3C0, 0x8011C3EC, 0x8011C400,
           0x8011C410, 0x8011C424, 0x8011C434, 0x8011C454, 0x8011C468, 0x8011C488, 0x8011C498, 0x8011C4A0, 0x8011C4B0,
           0x8011C4B8, 0x8011C4C0, 0x8011C4CC, 0x8011C4E8, 0x8011C4F4, 0x8011C508);
    ROUTINE(0x8011C2A0, 8) {
        frame.open();
        self = a0;
        phase = self->phase_05();
        if (phase == HopPhase::awaiting_progress) goto wait_for_progress_10;
        RUN(0x8011C2C0, 0x8011C2E0, section::choose_tree<section::short_tree_of_three>(phase));
        SELECT(verdict())
        WHEN(HopPhase::hopping) goto hop_phase;
        WHEN(HopPhase::handshake) goto wait_for_handshake_3;
        else goto call_80041098;

    hop_phase:
        BLOCK(0x8011C2E8, 4);
        step = self->sub_state();
        if (step == HopStep::in_arc) goto move_across;
        RUN(0x8011C2F8, 0x8011C320, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(HopStep::waiting) goto wait_for_byte_9FE;
        WHEN(HopStep::in_place) goto vertical_motion;
        WHEN(HopStep::landed) goto write_progress_9FA;
        else goto call_80041098;

    wait_for_byte_9FE:
        BLOCK(0x8011C328, 4);
        // Until the byte reads 3 the object stays in this step and only the two closing calls run.
        if (progress_800BF9FE != start_value) goto call_80041098;
        BLOCK(0x8011C338, 6);
        self->flags_0B() = self->flags_0B() & 0x3F;
        CALL(resident_80041768(self, 20, 4), 0x8011C350, 40);
        {
            // The distances are taken once, after the call above, and the steps stay fixed for the
            // whole arc. Moving the object in flight therefore shifts where it comes down.
            const s32 dx = target_x - self->x();
            const s32 dz = target_z - self->z();
            self->y_velocity() = take_off_velocity;
            self->y_acceleration() = first_y_acceleration;
            self->sub_state() = u8(self->sub_state() + 1);
            self->x_step() = arc_step(dx);
            self->z_step() = arc_step(dz);
        }
        goto call_80041098;

        // The whole 16.16 word, not its integer half, is compared with the target's integer value.
    move_across:
        BLOCK(0x8011C3F0, 8);
        {
            const s32 fine_x = self->fine_x();  // the position first, then its step
            // Shifting the step left by 8 turns 256ths into the 16.16 scale of the position: 1028
            // becomes 263168, a little over 4 units.
            const s32 x = fine_x + s32(u32(s32(self->x_step())) << 8);
            self->fine_x() = x;
            if (x > target_x) goto move_z;
        }
        BLOCK(0x8011C410, 1);
        self->x() = target_x;
    move_z:
        JOIN(0x8011C414, 8);
        {
            const s32 fine_z = self->fine_z();
            const s32 z = fine_z + s32(u32(s32(self->z_step())) << 8);
            self->fine_z() = z;
            if (z > target_z) goto vertical_motion;
        }
        BLOCK(0x8011C434, 1);
        self->z() = target_z;
    vertical_motion:
        JOIN(0x8011C438, 13);
        {
            // The acceleration is added before the position moves, so the first frame of the arc
            // uses -10240 + 896 = -9344, or 36.5 units upward. By this arithmetic alone, a start
            // at -1960 reaches -1870 on frame 24 and passes the landing height on frame 25, one
            // frame after the 24 horizontal steps.
            const u32 old_velocity = u16(self->y_velocity());  // the velocity first, then what it gains
            const u32 velocity = old_velocity + u16(self->y_acceleration());
            self->fine_y() = self->fine_y() + s32(u32(s32(s16(velocity))) << 8);
            const s16 y = self->y();
            self->y_velocity() = s16(velocity);
            if (y < landing_y) goto call_80041098;
        }
        BLOCK(0x8011C46C, 8);
        // Bit 7 is kept, bit 6 is set and the low six bits are cleared.
        self->flags_0B() = u8((self->flags_0B() & 0xC0) | 0x40);
        CALL(resident_80041768(self, 0x58, 4), 0x8011C48C, 12);
        {
            // Each landing resets the y velocity to -10240 and triples the y acceleration.
            const s16 acceleration = self->y_acceleration();
            // The same landing code ends both hops. After the first, the acceleration is 2688, or
            // 10.5 units a frame, and the in_place step enters at the vertical motion, so the
            // second hop goes straight up and lands on its seventh frame. After the second, the
            // step is landed and the new velocity and acceleration are not used by this handler.
            const u8 next = self->sub_state() + 1;
            self->y() = landing_y;
            self->y_velocity() = take_off_velocity;
            self->y_acceleration() = s16(acceleration + acceleration + acceleration);
            self->sub_state() = next;
        }
        goto call_80041098;

    write_progress_9FA:
        BLOCK(0x8011C4BC, 5);
        progress_800BF9FA = value_7;
        // The phase is loaded here because next_phase, shared with the wait below, adds 1 to
        // whatever v0 holds.
        v0 = self->phase_05();
        self->sub_state() = 0;
        goto next_phase;

    wait_for_progress_10:
        BLOCK(0x8011C4D0, 5);
        // This handler writes only 7 to the byte, so the 10 has to come from elsewhere; until then
        // the phase holds.
        if (progress_800BF9FA != progress_9FA_10) goto call_80041098;
        BLOCK(0x8011C4E4, 2);
        v0 = self->phase_05();
        self->step_handshake() = handshake_2;
    next_phase:
        JOIN(0x8011C4EC, 3);
        self->phase_05() = u8(v0 + 1);
        goto call_80041098;

    wait_for_handshake_3:
        BLOCK(0x8011C4F8, 4);
        v0 = handshake_3;
        if (self->step_handshake() != handshake_3) goto call_80041098;
        BLOCK(0x8011C508, 1);
        // The 3 just matched in the handshake byte is also stored as the lifecycle, so on the next
        // frame the driver no longer takes the running path. The closing calls of this frame still
        // run.
        self->lifecycle_byte() = u8(v0);
    call_80041098:
        JOIN(0x8011C50C, 2);
        // All phases and steps end here, waiting ones included, so these two calls run on every
        // frame of the handler.
        CALL(resident_80041098(self), 0x8011C514, 2);
        CALL(resident_8004190C(self), 0x8011C51C, 4);
        return frame.ret();
    }
}

constexpr s32 word_D0_a2 = 16, word_DC_a2 = 17, call_80051B04_a1 = 19;

/// The sequence variant's set-up: resident_80051B04 on the words +0xD0 and +0xDC, its state table and heading, a
/// vertical placement search, and the mode that two progress bytes give it.
Answer set_up_sequence_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TwoVariantObject> self{s0};

    STORES(0x8011C9CC, 0x8011C9D8, 0x8011CA2C, 0x8011CA4C, 0x8011CA64);
    ROUTINE(0x8011C9C8, 8) {
        frame.open();
        self = a0;
        // The driver gets here only after resident_800519E0 has answered 0.
        CALL(resident_80051B04(self->word_D0(), call_80051B04_a1, word_D0_a2), 0x8011C9E8, 4);
        CALL(resident_80051B04(self->word_DC(), call_80051B04_a1, word_DC_a2), 0x8011C9F8, 6);
        CALL(resident_object_set_state_table(self, stage_g_class_table, sequence_states), 0x8011CA10, 4);
        CALL(resident_80041718(self, 45, 0), 0x8011CA20, 4);
        self->heading() = 0xA00;
        CALL(search_ground_height(self), 0x8011CA30, 6);
        // A zero here gives mode_0 whatever the second byte holds. Otherwise the second byte
        // decides: zero gives mode_1, nonzero gives mode_2.
        if (progress_800BF91C != 0) goto pick_by_800BFAFD;
        BLOCK(0x8011CA48, 2);
        self->mode() = Mode::mode_0;
        goto leave;
    pick_by_800BFAFD:
        BLOCK(0x8011CA50, 4);
        v0 = Mode::mode_1;
        if (progress_800BFAFD == 0) goto store_mode;
        BLOCK(0x8011CA60, 1);
        v0 = Mode::mode_2;
    store_mode:
        JOIN(0x8011CA64, 1);
        self->mode() = u8(v0);
    leave:
        JOIN(0x8011CA68, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::two_variant_object

// The address in each name is the one given to ROUTINE in the body it is bound to, so the two must
// change together.
BODY(stage_g, func_8011C52C, stage_g::two_variant_object::two_variant_driver());
BODY(stage_g, func_8011C2A0, stage_g::two_variant_object::hopping_handler_body());
BODY(stage_g, func_8011C9C8, stage_g::two_variant_object::set_up_sequence_body());
