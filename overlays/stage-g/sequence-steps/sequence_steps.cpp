// Two step routines of stage G's sequences. Each keeps its progress in the record that it is run with and
// answers 1 on the run that ends its sequence, else 0.
#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/mode.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-g/assets.h"
#include "game/stage_objects.h"
#include "game/transform.h"

namespace stage_g::sequence_steps {
namespace {

// ---- the object sequence ----
//
// Creates an object and records it in the progress word 0x800BF844, keeps the main actor turned to it, and after fixed
// countdowns writes three entries of a value table into the scratchpad. It ends once that word is 0 again.

/// Values of the step byte, Actor::step_06.
enum ObjectStep : u8 { step_0, step_1, step_2, step_3 };

/// An entry of the value table: three halves for the integer halves of the scratchpad words at 0x1F8000D0.
struct ValueEntry : Record {
    static constexpr u32 size = 6;
    FIELD(u16, half_0, 0)
    FIELD(u16, half_2, 2)
    FIELD(u16, half_4, 4)
};
constexpr Array<ValueEntry> value_table{0x8012AD40};
constexpr s32 last_entry = 2;

constexpr s32 object_alloc_a1 = 0, object_alloc_a2 = 2, object_alloc_a3 = 32;
constexpr u8 object_variant = 1;
constexpr s32 resident_800440E4_a1 = 196, call_80041768_a1 = 1, call_80041768_a2 = 8;
constexpr s16 step_0_countdown = 40, step_1_countdown = 100, step_2_countdown = 140;

constexpr Ref<Actor> self{s0}, created{s1};

/// The facing step: asks for the heading that turns the main actor toward the created record. It does not test for a
/// record: without one it reads the halves at 0x2E and 0x36, as the game does.
Call facing_heading() {
    const s16 ref_z = ref_position->z(), created_z = created->z();
    const s16 created_x = created->x(), ref_x = ref_position->x();
    return resident_atan2(s32(ref_z) - created_z, s32(created_x) - ref_x);
}

void turn_main_actor(u32 angle) { main_actor->heading() = s16(angle & angle_mask); }

void copy_values(s32 index) {
    const Ptr<ValueEntry> entry = value_table[index];
    scratch_1F8000D0->x() = s16(entry->half_0());
    scratch_1F8000D0->y() = s16(entry->half_2());
    scratch_1F8000D0->z() = s16(entry->half_4());
}

Answer object_sequence() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int step{v1}, left{v0}, index{v1};

    ROUTINE(0x8011DF98, 13) {
        frame.open();
        self = a0;
        created = partner_ptr;
        step = self->step_06();
        if (step == step_1) goto step_1_run;
        RUN(0x8011DFCC, 0x8011DFF8, section::choose_tree<section::tree_of_four>(step));
        SELECT(verdict())
        WHEN(step_0) goto step_0_run;
        WHEN(step_2) goto step_2_run;
        WHEN(step_3) goto step_3_run;
        else goto answer_zero;

    step_0_run:
        BLOCK(0x8011E000, 6);
        if (self->record_38()->gating_half() == 0) goto answer_zero;
        BLOCK(0x8011E018, 6);
        CALL(resident_actor_alloc(self, object_alloc_a1, object_alloc_a2, object_alloc_a3), 0x8011E030, 3);
        created = v0;
        if (created == 0) goto none_created;
        BLOCK(0x8011E03C, 6);
        created->kind_active_byte() = ActorFlag::bit_0x01;
        created->variant() = object_variant;
        created->behaviour() = Routine{stage_g_route_object_behaviour};
        partner_ptr = created;
    none_created:
        JOIN(0x8011E054, 5);
        CALL(resident_800440E4(main_actor, resident_800440E4_a1, 0), 0x8011E068, 9);
        CALL(facing_heading(), 0x8011E08C, 6);
        turn_main_actor(v0);
        CALL(resident_80041768(self, call_80041768_a1, call_80041768_a2), 0x8011E0A4, 7);
        self->countdown() = step_0_countdown;
        self->value_index() = 0;
        self->step_06() = self->step_06() + 1;
        goto answer_zero;

    step_1_run:
        BLOCK(0x8011E0C0, 7);
        left = u16(self->countdown()) - 1;
        self->countdown() = s16(left);
        if (s16(left) >= 0) goto face;
        BLOCK(0x8011E0DC, 3);
        record_800E8008->byte_64() = Byte64::value_8;  // the main actor's byte +0x1EC
        if (created == 0) goto copy_entry;
        BLOCK(0x8011E0E8, 2);
        CALL(resident_8006CBA8(created->position()), 0x8011E0F0);
    copy_entry:
        BLOCK(0x8011E0F0, 38);
        self->countdown() = step_1_countdown;
        index = self->value_index();
        copy_values(s16(index));
        self->value_index() = s16(index + 1);
        self->step_06() = self->step_06() + 1;
        goto face;

    step_2_run:
        BLOCK(0x8011E188, 2);
        if (created == 0) goto count_down;
        BLOCK(0x8011E190, 2);
        CALL(resident_8006CBA8(created->position()), 0x8011E198);
    count_down:
        BLOCK(0x8011E198, 6);
        left = u16(self->countdown()) - 1;
        self->countdown() = s16(left);
        if (s16(left) >= 0) goto face;
        BLOCK(0x8011E1B0, 36);
        self->countdown() = step_2_countdown;
        index = self->value_index();
        copy_values(s16(index));
        if (s16(index) >= last_entry) goto entries_copied;
        BLOCK(0x8011E240, 3);
        self->value_index() = s16(index + 1);
        goto face;
    entries_copied:
        BLOCK(0x8011E24C, 4);
        self->step_06() = self->step_06() + 1;
    face:
        JOIN(0x8011E25C, 9);
        CALL(facing_heading(), 0x8011E280, 4);
        turn_main_actor(v0);
        goto answer_zero;

    step_3_run:
        BLOCK(0x8011E290, 2);
        v0 = 1;
        if (created != 0) goto created_kept;
        BLOCK(0x8011E298, 2);
        self->step_06() = step_0;
        goto epilogue;
    created_kept:
        BLOCK(0x8011E2A0, 4);
        if (created->byte_5E() != 0) goto answer_zero;
        BLOCK(0x8011E2B0, 2);
        CALL(resident_8006CBA8(created->position()), 0x8011E2B8);
    answer_zero:
        BLOCK(0x8011E2B8, 1);
        v0 = 0;
    epilogue:
        JOIN(0x8011E2BC, 7);
        return frame.ret();
    }
}

// ---- the byte +0x1FE sequence ----
//
// Sets the main actor's byte +0x1FE to 1 on its first run and back to 0 on its 91st, calling resident_80074590 with 134
// on the runs in which the low three bits of scratch_1F80017C are 0.

/// Values of the step byte, Actor::step_byte.
enum Byte1FEStep : u8 { start_step, counting };

constexpr s16 count_runs = 90;
constexpr s32 call_number = 134;
constexpr u16 call_bits_mask = 7;

Answer byte_1FE_sequence() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int step{v1}, left{v1};

    ROUTINE(0x8011E3C8, 10) {
        frame.open();
        self = a0;
        step = self->step_byte();
        if (step == counting) goto count_down_run;
        BLOCK(0x8011E3F0, 3);
        if (step == start_step) goto start;
        BLOCK(0x8011E3FC, 2);
        v0 = 0;
        goto epilogue;

    start:
        BLOCK(0x8011E404, 7);
        record_800E8008->byte_76() = 1;  // the main actor's byte +0x1FE
        self->countdown() = count_runs;
        self->step_byte() = self->step_byte() + 1;
    count_down_run:
        JOIN(0x8011E420, 6);
        if ((scratch_1F80017C & call_bits_mask) != 0) goto count_down;
        BLOCK(0x8011E438, 3);
        CALL(resident_80074590(call_number, 0, 0), 0x8011E444);
    count_down:
        BLOCK(0x8011E444, 6);
        left = u16(self->countdown()) - 1;
        self->countdown() = s16(left);
        v0 = 0;
        if (s16(left) >= 0) goto epilogue;
        BLOCK(0x8011E45C, 2);
        record_800E8008->byte_76() = 0;
        v0 = 1;
    epilogue:
        JOIN(0x8011E464, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::sequence_steps

BODY(stage_g, func_8011DF98, stage_g::sequence_steps::object_sequence());
BODY(stage_g, func_8011E3C8, stage_g::sequence_steps::byte_1FE_sequence());
