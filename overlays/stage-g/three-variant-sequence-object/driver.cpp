// The three-variant sequence object's driver and its spawner.
#include "game/maths.h"
#include "overlays/stage-g/three-variant-sequence-object/three_variant_sequence_object.h"

namespace stage_g::three_variant_sequence_object {
namespace {

// Carries one object from allocation through set-up to its work on every later pass. The spawner
// takes a record and stores the variant and the driver's address in it, and the driver picks its
// path by the lifecycle byte. Set-up fills in the resource, extents, heading and height, then
// raises that byte so that later passes go to the variant's work. The work is done in place for
// variant 0 and by a handler for the other two, and its paths meet in a tail that clears the flag
// byte and the contact latch.
constexpr s32 value_15 = 15;
// The index counts 4-byte words: entry 18 lies 72 bytes past the table's start at 0x800ECF58,
// which gives 0x800ECFA0, and entry 14 lies 56 bytes past it, at 0x800ECF90.
constexpr Cell<u32> resource_word_800ECFA0 = resource_ptr_table[18];
constexpr Cell<u32> resource_word_800ECF90 = resource_ptr_table[14];
constexpr Address table_80129348 = 0x80129348;

// Variant 0's position, as 16.16 words.
constexpr u32 variant_0_x = 0x266A0000, variant_0_y = 0xF8F80000, variant_0_z = 0x28DE0000;
// Headings count 4096 to the full turn, so three quarters make 3072 and the quarter turn used
// below is 1024.
constexpr s16 three_quarter_turn = 3072;

/// Runs once a pass for every object of the class: a set-up over two passes, then the variant's work.
Answer driver_body() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<SequenceObject> self{s0};
    constexpr Int one{s2}, resources{s1}, life{v1}, variant{v1}, state{v1};

    ROUTINE(0x80122728, 10) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        one = 1;
        if (life == class_running) goto run_frame;
        BLOCK(0x80122750, 2);
        // Values 2 and 3 both lead to resident_8007A624; from 4 up the pass does nothing.
        if (life >= 2) goto late_life;
        BLOCK(0x80122758, 2);
        if (life == class_setting_up) goto set_up;
        BLOCK(0x80122760, 2);
        goto leave;
    late_life:
        BLOCK(0x80122768, 3);
        if (life >= 4) goto leave;
        BLOCK(0x80122774, 2);
        goto call_8007A624;

        // With +5 at 0 the pass only sets it to 1; otherwise it clears +5 and asks resident_800519E0, whose nonzero
        // answer ends the pass.
    set_up:
        BLOCK(0x8012277C, 4);
        if (self->toggle() != 0) goto ask_800519E0;
        BLOCK(0x8012278C, 3);
        self->toggle() = u8(one);
        goto leave;
    ask_800519E0:
        BLOCK(0x80122798, 8);
        // Cleared before the question is asked, so after a nonzero answer the next pass has to set
        // +5 again first. An unfinished set-up therefore asks on every second pass.
        self->toggle() = 0;
        resources = resource_ptr_table.address;
        CALL(resident_800519E0(self, value_15, resource_word_800ECFA0, table_80129348), 0x801227B8, 2);
        if (v0 != 0) goto leave;
        BLOCK(0x801227C0, 7);
        self->resource() = resource_word_800ECF90;
        CALL(resident_object_set_state_table(self, stage_g_class_table, resident_800A3D18), 0x801227DC, 19);
        // Picks byte +0x7B and the heading. A variant above 2 gets neither store and keeps the
        // heading of 0 written below.
        variant = self->variant();
        self->byte_0B() = 64;
        self->kind_active_byte() = 9;
        self->contact_extent_80() = 170;
        self->contact_extent_82() = 340;
        self->contact_extent_84() = 144;
        self->contact_extent_86() = 240;
        self->flag_byte() = 0;
        self->contact_latch() = 0;
        self->half_58() = 0;
        self->heading() = 0;
        self->half_54() = 0;
        if (variant == Variant::variant_1) goto variant_1_set_up;
        BLOCK(0x80122828, 3);
        if (variant >= 2) goto above_variant_1;
        BLOCK(0x80122834, 2);
        if (variant == Variant::variant_0) goto variant_0_set_up;
        BLOCK(0x8012283C, 2);
        goto call_80126C18;
    variant_1_set_up:
        BLOCK(0x80122844, 3);
        self->byte_7B() = variant_1_byte_7B;
        goto heading_1024;
    above_variant_1:
        BLOCK(0x80122850, 2);
        // v0 carries the heading to set_heading. It is loaded ahead of the test, so variant 2
        // arrives there with 3072, while a larger variant leaves it unused.
        v0 = three_quarter_turn;
        if (variant == Variant::variant_2) goto byte_7B_0;
        goto call_80126C18;
    variant_0_set_up:
        BLOCK(0x80122858, 7);
        // The upper half holds the whole units: 0x266A is 9834, 0xF8F8 is -1800 once the word is
        // read as signed, and 0x28DE is 10462. The position must be in place before
        // search_ground_height is called on the object.
        self->fine_x() = s32(variant_0_x);
        self->fine_y() = s32(variant_0_y);
        self->fine_z() = s32(variant_0_z);
        v0 = quarter_turn;
    byte_7B_0:
        JOIN(0x80122874, 4);
        self->byte_7B() = 0;
        goto set_heading;
    heading_1024:
        BLOCK(0x80122884, 1);
        v0 = quarter_turn;
    set_heading:
        JOIN(0x80122888, 1);
        self->heading() = s16(v0);
    call_80126C18:
        JOIN(0x8012288C, 2);
        CALL(search_ground_height(self), 0x80122894, 4);
        // Byte +0x7B is an argument here, so the paths above have to store it before they meet.
        CALL(resident_80041718(self, self->byte_7B(), 0), 0x801228A4, 5);
        self->lifecycle_byte() = u8(self->lifecycle_byte() + 1);
        goto leave;

    run_frame:
        BLOCK(0x801228B8, 4);
        variant = self->variant();
        if (variant == Variant::variant_1) goto variant_1_frame;
        BLOCK(0x801228C8, 2);
        if (variant >= 2) goto above_variant_1_frame;
        BLOCK(0x801228D0, 2);
        if (variant == Variant::variant_0) goto variant_0_frame;
        BLOCK(0x801228D8, 2);
        goto run_tail;
    above_variant_1_frame:
        BLOCK(0x801228E0, 2);
        if (variant == Variant::variant_2) goto variant_2_frame;
        BLOCK(0x801228E8, 2);
        goto run_tail;

        // Variant 0 runs its sequence record and, once +0x70 reads 255, becomes variant 1.
    variant_0_frame:
        BLOCK(0x801228F0, 4);
        state = self->state();
        if (state == 0) goto start_sequence;
        BLOCK(0x80122900, 2);
        if (state == one) goto await_sequence;
        BLOCK(0x80122908, 2);
        goto variant_0_calls;
    start_sequence:
        BLOCK(0x80122910, 4);
        CALL(resident_80040D68(self, variant_0_sequence), 0x80122920, 6);
        // Written after the start call. If a 255 from an earlier sequence stood here, the next
        // pass would take the new one for finished.
        self->sequence_status() = sequence_status_2;
        self->state() = u8(self->state() + 1);
        goto variant_0_calls;
    await_sequence:
        BLOCK(0x80122938, 4);
        if (self->sequence_status() != SequenceStatus::awaited) goto variant_0_calls;
        BLOCK(0x80122948, 2);
        // The register holds 1 here, which is also variant_1's number. With the state back at 0,
        // variant 1's handler begins by taking its home record and storing its own byte +0x7B,
        // which matters because set-up does not run again. This pass still ends with variant 0's
        // calls.
        self->variant() = u8(state);
        self->state() = 0;
    variant_0_calls:
        JOIN(0x80122950, 1);
        self->run_mark() = u8(one);
        JOIN(0x80122954, 1);
        JOIN(0x80122958, 2);
        CALL(resident_80077E7C(self), 0x80122960, 2);
        CALL(resident_80041098(self), 0x80122968, 2);
        CALL(resident_8004190C(self), 0x80122970, 2);
        goto run_tail;

    variant_1_frame:
        BLOCK(0x80122978, 2);
        CALL(variant_1_handler(self), 0x80122980, 2);
        goto run_tail;
    variant_2_frame:
        BLOCK(0x80122988, 2);
        CALL(variant_2_handler(self), 0x80122990);
    run_tail:
        BLOCK(0x80122990, 4);
        // Tested after the variant's work, so a mark set in this pass counts at once.
        if (self->run_mark() == 0) goto clear_flag_byte_and_latch;
        BLOCK(0x801229A0, 2);
        CALL(resident_800518FC(self), 0x801229A8);
    clear_flag_byte_and_latch:
        BLOCK(0x801229A8, 3);
        // Cleared at the end of a running pass, even for a variant without a handler, so a value
        // put in the flag byte lasts for one pass. The handlers test it, so the clearing has to
        // stay behind them.
        self->flag_byte() = 0;
        self->contact_latch() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x801229B4, 2);
        CALL(resident_8007A624(self), 0x801229BC);
    leave:
        BLOCK(0x801229BC, 6);
        return frame.ret();
    }
}

constexpr s32 record_alloc_a0 = 3, record_alloc_a1 = 9;
constexpr u8 value_29 = 29;
constexpr u8 bit_0x80 = 0x80;  // in Actor::byte_28

/// A record of the class, of the variant in a1. Answers the record, or 0 when none was free.
Answer spawner() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int variant{s0};
    constexpr Ref<Actor> made{v0};

    ROUTINE(0x801229D4, 8) {
        frame.open();
        // s0 keeps its value across the call, while the allocator may overwrite a1. The number is
        // not checked: a 3 would pass set-up with heading 0 and then reach just the tail on its
        // running passes.
        variant = a1;
        CALL(resident_actor_alloc_alt(record_alloc_a0, record_alloc_a1, 0), 0x801229F4, 13);
        // With no record free nothing is written, and the answer is the allocator's 0.
        if (made) {
            made->byte_02() = value_29;
            const u8 flags = made->byte_28();
            made->variant() = u8(variant);
            made->behaviour() = driver;
            made->byte_28() = u8(flags | bit_0x80);
        }
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::three_variant_sequence_object

// The address in this name equals the header's driver constant, which the spawner stores as the
// record's behaviour, so the two have to change together.
BODY(stage_g, func_80122728, stage_g::three_variant_sequence_object::driver_body());
BODY(stage_g, func_801229D4, stage_g::three_variant_sequence_object::spawner());
