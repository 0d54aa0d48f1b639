// A stage object that comes in two variants, each set at its own place. Variant 1 also spawns two
// companions: one run by the kind-switched behaviour and one from func_8012B654; each variant has its own state
// routine.
#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::two_variant_object {
namespace {

struct TwoVariantObject : Actor {
    // The offset works out as follows: a count of 1 gives +0xC0, and a count of 3 gives +0xC8.
    FIELD(u8, link_count, 0x09)      // its link count: variant 0 uses the link word at +0xC0 + 4 * (count - 1)
    FIELD(u8, variant_0_flag, 0x7B)  // 1 for variant 0, else 0: passed to resident_80041718
};

enum Variant : u8 { variant_0, variant_1 };

constexpr Cell<u32> resource_word = resource_ptr_table[14], call_800519E0_a2 = resource_ptr_table[23];
constexpr Address table_80135894 = 0x80135894;                       // a3 of resident_800519E0
constexpr s32 variant_0_a1 = 16, other_variant_a1 = 15;              // for resident_800519E0
constexpr u8 byte_0B_value = 0x40, value_9 = 9, with_companion = 2;  // the last two in +0
constexpr u8 placed_2A = 15;                                         // byte +0x2A once a variant is placed
constexpr s32 call_80051B04_a1 = 1, call_80051B04_a2 = 18;           // with the last link word

// The coordinates are 16.16 fixed point, with the whole units in the upper half: 0x316A0000 is
// 0x316A, or 12650. They go to the fine fields, unlike the companion's place, which is in whole
// units.
struct Placement {
    s32 x, y, z;
    s16 heading;
};
// 0xEF520000 is too large for s32, and brace initialisation rejects the narrowing, hence the cast.
// The upper half 0xEF52 is 61266, which reads as 61266 - 65536 = -4270 when signed.
constexpr Placement variant_0_place{0x316A0000, s32(0xEF520000), 0x3D540000, 1024};  // 12650, -4270, 15700
constexpr Placement variant_1_place{0x30700000, s32(0xEF520000), 0x3A340000, 3072};  // 12400, -4270, 14900

/// The first companion: its +2 and +3, and its fixed place; the kind-switched behaviour runs it.
constexpr u8 companion_byte_02 = 3, companion_byte_03 = 1;
constexpr s16 companion_x = 12270, companion_y = -4200, companion_z = 16150;

constexpr Routine variant_0_step{0x80123078}, variant_1_step{0x8012322C};

// Has to run after the set-up's common block, which clears the heading; in the opposite order both
// variants would end up with heading 0.
void place(Ptr<TwoVariantObject> self, const Placement& at) {
    self->fine_x() = at.x;
    self->fine_y() = at.y;
    self->fine_z() = at.z;
    self->byte_2A() = placed_2A;
    self->heading() = at.heading;
}

// A completed set-up leaves without stepping, so the variant's step routine first runs on the next
// call. States other than set-up, running and state 3 do nothing at all, not even clear the flags.
Answer two_variant_object() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<TwoVariantObject> self{s0};
    constexpr Int one{s1}, main_state{v1};
    // Shares s1 with `one`. Once the set-up loads the variant, `one` no longer holds 1, so it must
    // not be used after that point; the running path never passes there and can still compare with
    // it.
    constexpr Var<u8> variant{s1};
    constexpr Ref<Actor> companion{a2};

    ROUTINE(0x801233A8, 9) {
        frame.open();
        self = a0;
        one = 1;
        main_state = self->main_state();
        if (main_state == Life::running) goto running;
        BLOCK(0x801233CC, 2);
        if (main_state >= 2) goto later_states;
        BLOCK(0x801233D4, 2);
        if (main_state == Life::set_up) goto set_up;
        BLOCK(0x801233DC, 2);
        goto leave;
    later_states:
        BLOCK(0x801233E4, 3);
        if (main_state == Life::inert) goto leave;
        BLOCK(0x801233F0, 2);
        if (main_state == Life::state_3) goto call_8007A624;
        BLOCK(0x801233F8, 2);
        goto leave;

    set_up:
        BLOCK(0x80123400, 8);
        self->resource() = resource_word;
        CALL(resident_object_set_state_table(self, state_table_801393C0, resident_800A3D18), 0x80123420, 4);
        if (self->variant() != variant_0) goto not_variant_0;
        BLOCK(0x80123430, 3);
        // Loaded here and used only at the shared call below, so no other call may come between:
        // 16 for variant 0, 15 for every other value.
        a1 = variant_0_a1;
        self->variant_0_flag() = one;
        goto call_800519E0;
    not_variant_0:
        BLOCK(0x8012343C, 1);
        a1 = other_variant_a1;
        self->variant_0_flag() = 0;
    call_800519E0:
        JOIN(0x80123440, 6);
        CALL(resident_800519E0(self, a1, call_800519E0_a2, table_80135894), 0x80123458, 2);
        // A nonzero answer leaves the main state unchanged, so the next call repeats the set-up
        // from its first line. Everything above this test must therefore bear being done more than
        // once.
        if (v0 != 0) goto leave;
        BLOCK(0x80123460, 21);
        self->byte_0B() = byte_0B_value;
        self->kind_active_byte() = value_9;
        set_halves_80_to_86(self, 170, 340, 144, 240);
        {
            const u8 state = self->main_state();
            variant = self->variant();
            self->flag_byte() = 0;
            self->flag_29() = 0;
            self->half_58() = 0;
            self->heading() = 0;
            self->half_54() = 0;
            // Advanced before the variant is handled, because variant 1 may still replace it with
            // the inert state. Written later, it would undo that and set the object running
            // without its companion.
            self->main_state() = state + 1;
        }
        if (variant == variant_0) goto set_up_variant_0;
        BLOCK(0x801234B4, 3);
        if (variant == variant_1) goto set_up_variant_1;
        BLOCK(0x801234C0, 2);
        goto call_80041718;

    set_up_variant_0:
        BLOCK(0x801234C8, 19);
        place(self, variant_0_place);
        self->half_40() = 0;
        // The count serves as a number from 1, so it must be at least 1; a count of 0 would read
        // the word just before the link words.
        CALL(resident_80051B04(self->link_word()[self->link_count() - 1], call_80051B04_a1, call_80051B04_a2),
             0x80123514, 2);
        goto call_80041718;

    set_up_variant_1:
        BLOCK(0x8012351C, 4);
        CALL(resident_actor_alloc_alt(1, 5, 0), 0x8012352C, 3);
        if (v0 != 0) goto companion_made;
        BLOCK(0x80123538, 3);
        // The inert state is never left by this routine, so the allocation is not tried again. The
        // object also keeps heading 0 and value 9 in +0, since the placement is skipped.
        self->main_state() = Life::inert;  // no record: state 2, in which the object does nothing
        goto call_80041718;
    companion_made:
        BLOCK(0x80123544, 29);
        // a2 does not survive a call under the MIPS convention, so every field of the record is
        // filled in before spawn_companion is called.
        companion = v0;
        companion->byte_02() = companion_byte_02;
        companion->x() = companion_x;
        companion->y() = companion_y;
        companion->z() = companion_z;
        {
            const u8 byte_28 = companion->byte_28();
            companion->behaviour() = kind_switched_behaviour;
            companion->byte_03() = companion_byte_03;
            // Sets the top bit and keeps the others: 0x01 becomes 0x81.
            companion->byte_28() = byte_28 | 0x80;
        }
        self->kind_active_byte() = with_companion;
        place(self, variant_1_place);
        // the companion from func_8012B654, or 0 when none
        CALL(spawn_companion(self, 1), 0x801235B8, 2);
        // Only this second companion is remembered; the first is not stored in the object here. A
        // 0 is stored as it is and, unlike a failed first allocation, does not stop the object
        // from running.
        self->companion() = v0;

    call_80041718:
        JOIN(0x801235C0, 3);
        CALL(resident_80041718(self, self->variant_0_flag(), 0), 0x801235CC, 2);
        goto leave;

    running:
        BLOCK(0x801235D4, 4);
        v0 = self->variant();
        if (v0 == variant_0) goto run_variant_0;
        BLOCK(0x801235E4, 2);
        // Relies on s1 still holding the 1 loaded on entry. A variant other than 0 or 1 has no
        // step but still gets the common ending.
        if (v0 == one) goto run_variant_1;
        BLOCK(0x801235EC, 2);
        goto after_step;
    run_variant_0:
        BLOCK(0x801235F4, 2);
        CALL(variant_0_step(self), 0x801235FC, 2);
        goto after_step;
    run_variant_1:
        BLOCK(0x80123604, 2);
        CALL(variant_1_step(self), 0x8012360C);
    after_step:
        BLOCK(0x8012360C, 4);
        if (self->byte_01() != 0) {
            BLOCK(0x8012361C, 2);
            CALL(resident_800518FC(self), 0x80123624);
        }
        BLOCK(0x80123624, 3);
        // Cleared after the step, so the variant's routine is called with both flags as they stood
        // on entry, and neither carries over to the next call.
        self->flag_byte() = 0;
        self->flag_29() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x80123630, 2);
        CALL(resident_8007A624(self), 0x80123638);
    leave:
        BLOCK(0x80123638, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::two_variant_object

BODY(stage_e, func_801233A8, two_variant_object::two_variant_object());
