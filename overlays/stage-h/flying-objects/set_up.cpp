// The common set-up that the drivers of the returning object and the spinning returning object call: once, in
// lifecycle 0, the record gets its set-up case and size halves by variant, its flight fields cleared, its halves
// +0xB8 to +0xBC, and the two resident set-ups.
#include "overlays/stage-h/flying-objects/flying_object.h"

namespace stage_h::flying {
namespace {

constexpr u32 case_a_a1 = 0x80129EC0;
constexpr u8 case_a_byte_0B = 16;
constexpr s16 size_half_80_84 = 70, size_half_82_86 = 140;
constexpr u8 variant_5 = 5;
constexpr s16 variant_5_halves = 7168, other_halves = 6144;

// Variants 0-5 go through case A or case B and get size halves; a higher variant goes straight to
// the common part, and its size halves are not written here. The two resident set-ups come last
// and receive the record with its fields already written.
Answer common_object_set_up() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<FlyingObject> self{s0};
    constexpr Int record_60{s1}, variant{v1}, size_80_84{v1}, size_82_86{v0}, halves{v0};

    STORES(0x8010D398, 0x8010D3A0, 0x8010D3A4, 0x8010D3EC, 0x8010D3F4, 0x8010D3F8, 0x8010D408, 0x8010D440, 0x8010D444,
           0x8010D448, 0x8010D44C, 0x8010D450, 0x8010D454, 0x8010D460, 0x8010D464, 0x8010D46C, 0x8010D47C, 0x8010D480,
           0x8010D484, 0x8010D48C, 0x8010D490, 0x8010D498);
    ROUTINE(0x8010D394, 10) {
        frame.open();
        self = a0;
        variant = self->variant();
        record_60 = a0 + 0x60;
        // Keeps the index inside the six entries of the jump table; variant 6 would otherwise jump
        // to whatever word follows it.
        if (variant >= variant_setup_count) goto common;
        BLOCK(0x8010D3BC, 8);
        JUMP(variant_setup_table[variant], v0)
        CASE(0x8010D3DC, 12) {
            // Case A: resident_80077B38.
            self->byte_0B() = case_a_byte_0B;
            self->byte_0D() = 0;
            self->half_5C() = 0;
            self->resource() = resource_800ECF80;
            CALL(resident_80077B38(self, case_a_a1, 0), 0x8010D40C, 3);
            // Loaded after the call, since v1 and v0 are not preserved across it. Both cases leave
            // the same pair for the shared stores.
            size_80_84 = size_half_80_84, size_82_86 = size_half_82_86;
            goto sizes;
        }
        // Unlike case A, this case passes a byte looked up by variant and clears byte_0B instead
        // of setting it to 16.
        CASE(0x8010D418, 8) {
            // Case B: resident_80051B70.
            CALL(resident_80051B70(self, 1, variant_id_table[self->variant()]), 0x8010D438, 3);
            size_80_84 = size_half_80_84, size_82_86 = size_half_82_86;
            self->byte_0B() = 0;
        }
        END_JUMP
    sizes:
        JOIN(0x8010D444, 4);
        // The pair is written twice, giving 70, 140, 70, 140.
        self->size_half_80() = size_80_84;
        self->size_half_82() = size_82_86;
        self->size_half_84() = size_80_84;
        self->size_half_86() = size_82_86;
    common:
        JOIN(0x8010D454, 7);
        self->homing_flag() = 0;
        // Read again because the size value has replaced the variant in v1.
        variant = self->variant();
        self->flag_29() = 0;
        self->half_54() = 0;
        self->half_58() = 0;
        // Variant 5 gets 7168 in the three halves, a sixth more than the 6144 of the others,
        // including variants from 6 up.
        if (variant != variant_5) goto other_variant;
        BLOCK(0x8010D470, 2);
        halves = variant_5_halves;
        goto halves_chosen;
    other_variant:
        BLOCK(0x8010D478, 1);
        halves = other_halves;
    halves_chosen:
        JOIN(0x8010D47C, 8);
        self->half_B8() = halves;
        self->half_BA() = halves;
        self->half_BC() = halves;
        self->contact_state_byte() = 0;
        // The launches write the speed later, so running this after a launch would wipe it.
        self->speed() = 0;
        self->byte_5E() = 0;
        CALL(resident_8004766C(self), 0x8010D49C, 2);
        CALL(resident_80049760(self), 0x8010D4A4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::flying

BODY(stage_h, func_8010D394, stage_h::flying::common_object_set_up());
