// The small routines that follow each progress-variant actor's code, reached through tables in overlay data. Each
// test of a progress byte goes on in the routine after it when the byte is set.
#include "overlays/stage-b/progress-variant-actors/progress_variant_actors.h"

namespace stage_b::progress_variant {
namespace {

constexpr Ref<ProgressVariantActor> self{a0};
// Holds the address of area_number once a testing routine has loaded it. takes_variant and
// second_takes_variant_2 write through it without loading it themselves, so they must be reached
// by way of a test.
constexpr Int area_base{a1};

Answer advance_sub_state() {
    ROUTINE(0x8013A218, 6) {
        ++self->sub_state();
        return ret(answer_1);
    }
}

// ---- the progress-variant actor's ----

Answer tests_byte(Cell<u8> progress_byte, Address next_body) {
    ROUTINE(0x8013A230, 6) {
        area_base = area_number.address;
        // Set before the test because v0 outlives the jump: takes_variant returns without touching
        // it, so answer_3 reaches the caller. A clear byte replaces it with answer_2.
        v0 = answer_3;
        if (progress_byte) return leave(next_body);
        BLOCK(0x8013A248, 2);
        return ret(answer_2);
    }
}

/// Answers what v0 holds.
Answer takes_variant(Variant variant, u32 length) {
    ROUTINE(0x8013A250, length) {
        self->variant_byte() = variant;
        from_area_base(area_base, stage_b_trigger_byte) = starts_progress_variant_actor;
        return ret();
    }
}

// ---- the second actor's ----

constexpr Int next_variant{v0};

Answer second_tests_800BFB48() {
    ROUTINE(0x8013A870, 6) {
        area_base = area_number.address;
        // Loaded ahead of the test so that second_takes_variant_2 finds it in v0. When the byte is
        // clear, answer_2 overwrites v0 and variant_byte keeps its old value.
        next_variant = variant_2;
        if (progress_800BFB48) return leave(0x8013A890);
        BLOCK(0x8013A888, 2);
        return ret(answer_2);
    }
}

Answer second_takes_variant_2() {
    ROUTINE(0x8013A890, 6) {
        self->variant_byte() = next_variant;
        // The OR keeps the other bits of this byte, which a plain store would wipe.
        from_area_base(area_base, key_byte_939) |= key_bit_0x80;
        return ret(answer_3);
    }
}

// Leaves area_base unset, unlike the test before it, since second_takes_variant_4 writes nothing
// through it.
Answer second_tests_800BFB49() {
    ROUTINE(0x8013A8A8, 5) {
        next_variant = variant_4;
        if (progress_800BFB49) return leave(0x8013A8C4);
        BLOCK(0x8013A8BC, 2);
        return ret(answer_2);
    }
}

Answer second_takes_variant_4() {
    ROUTINE(0x8013A8C4, 3) {
        self->variant_byte() = next_variant;
        return ret(answer_3);
    }
}

Answer test_byte_79() {
    ROUTINE(0x8013A8D0, 5) {
        // Answers 1 for the value 1 alone; 0, 2 or anything higher gives 0.
        return ret(self->byte_79() == 1);
    }
}

}  // namespace
}  // namespace stage_b::progress_variant

BODY(stage_b, func_8013A218, progress_variant::advance_sub_state());
BODY(stage_b, func_8013A230, progress_variant::tests_byte(progress_800BFB48, 0x8013A250));
BODY(stage_b, func_8013A250, progress_variant::takes_variant(progress_variant::variant_2, 4));
BODY(stage_b, func_8013A260, progress_variant::tests_byte(progress_800BFB49, 0x8013A280));
BODY(stage_b, func_8013A280, progress_variant::takes_variant(progress_variant::variant_4, 5));

BODY(stage_b, func_8013A858, progress_variant::advance_sub_state());
BODY(stage_b, func_8013A870, progress_variant::second_tests_800BFB48());
BODY(stage_b, func_8013A890, progress_variant::second_takes_variant_2());
BODY(stage_b, func_8013A8A8, progress_variant::second_tests_800BFB49());
BODY(stage_b, func_8013A8C4, progress_variant::second_takes_variant_4());
BODY(stage_b, func_8013A8D0, progress_variant::test_byte_79());
