// How the set D object starts the entries of its table and keeps its parts in step with the pose word of its
// current block: the part layout of the pose word's variant is applied to the parts, and while the variant is 2 its
// pose value is reported to part 2 whenever it changes.
#include "overlays/stage-e/behaviour-set-d/set_d.h"

namespace stage_e::set_d {
namespace {

constexpr s32 pose_code = 21, variant_2 = 2, parameter_2 = 2;

/// Applies the layout of the pose word's variant and follows its pose value; `self` is in s1, the slot in s3. Its
/// blocks lie from the return of the layout call to 0x60 past it: RUN(first, first + 0x60, ...).
Answer synchronise_parts() {
    constexpr Ref<SetDObject> self{s1};
    constexpr Int slot{s3}, v{s2}, variant_slot{s0}, slot_base{s0};  // s0: the slot's offset, then its place

    SECTION(0x8011DEA4) {
        variant_slot = slot + 1;
        CALL(apply_part_layout_routine(self, variant_slot), 0x8011DEA4, 6);
        slot_base = self + 2 * variant_slot;
        if (self->slot(slot + 1) == variant_2) goto variant_2_pose;
        BLOCK(0x8011DEBC, 3);
        self->slot(slot) = 0;
        return done();
    variant_2_pose:
        BLOCK(0x8011DEC8, 11);
        v = s16(self->current_block()->pose()) >> 4;
        slot_base = self + 2 * slot;
        if (self->slot(slot) == s32(v)) return done();
        BLOCK(0x8011DEF4, 4);
        CALL(resident_80051B04(self->part(2), pose_code, v), 0x8011DF04, 1);
        self->slot(slot) = s16(v);
        return done();
    }
}

/// (object, entry, parameter, slot): starts an entry of the set's table, through resident_80077CFC when `parameter`
/// is nonzero, else through resident_80077C40.
Answer start_entry_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<SetDObject> self{s1};
    constexpr Int slot{s3}, entry{v1}, parameter{v0};

    ROUTINE(0x8011DE34, 11) {
        frame.open();
        self = a0;
        slot = a3;
        entry = a1;
        parameter = a2;
        if (parameter != 0) goto with_parameter;
        BLOCK(0x8011DE60, 4);
        CALL(resident_80077C40(self, entry_table, entry), 0x8011DE70, 2);
        goto follow;
    with_parameter:
        BLOCK(0x8011DE78, 7);
        CALL(resident_80077CFC(self, entry_table, entry, s16(parameter)), 0x8011DE94);
    follow:
        BLOCK(0x8011DE94, 4);
        RUN(0x8011DEA4, 0x8011DF04, synchronise_parts());
        JOIN(0x8011DF08, 7);
        return frame.ret();
    }
}

/// (object, slot): the same synchronisation without a new entry.
Answer synchronise_parts_only() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<SetDObject> self{s1};
    constexpr Int slot{s3};

    ROUTINE(0x8011DD88, 11) {
        frame.open();
        self = a0;
        slot = a1;
        RUN(0x8011DDB4, 0x8011DE14, synchronise_parts());
        JOIN(0x8011DE18, 7);
        return frame.ret();
    }
}

/// (object, slot): the status update: resident_80076D68, then the synchronisation; answers that routine's result as
/// a signed half.
Answer status_update_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<SetDObject> self{s1};
    constexpr Int slot{s3}, result{s4};

    ROUTINE(0x8011DF24, 10) {
        frame.open();
        self = a0;
        slot = a1;
        CALL(resident_80076D68(self), 0x8011DF4C, 5);
        result = v0;
        RUN(0x8011DF60, 0x8011DFC0, synchronise_parts());
        JOIN(0x8011DFC4, 8);
        return frame.ret(s16(result));
    }
}

/// At sub-state 0: +0x5E = 0, entry 15 with parameter 2 and resident_80026100(16), then sub-state 1.
Answer entry_15_worker_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetDObject> self{s0};

    ROUTINE(0x8011DCE0, 8) {
        frame.open();
        self = a0;
        if (self->sub_state() != 0) goto done;
        BLOCK(0x8011DD00, 4);
        self->mode() = 0;
        CALL(start(self, Entry::entry_15, parameter_2), 0x8011DD10, 2);
        CALL(resident_80026100(16), 0x8011DD18, 3);
        self->sub_state() = self->sub_state() + 1;
    done:
        JOIN(0x8011DD24, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_d

BODY(stage_e, func_8011DCE0, stage_e::set_d::entry_15_worker_body());
BODY(stage_e, func_8011DD88, stage_e::set_d::synchronise_parts_only());
BODY(stage_e, func_8011DE34, stage_e::set_d::start_entry_body());
BODY(stage_e, func_8011DF24, stage_e::set_d::status_update_body());
