// The pulling actor's part layout switch, slot updates and motion starts, and its part transform service.
#include "game/compare_tree.h"
#include "overlays/stage-b/pulling-actor/pulling_actor.h"

namespace stage_b::pulling_actor {
namespace {

// ---- layouts ----

/// The layout codes that have a table.
enum Layout { layout_0, layout_1, layout_2 };

/// An entry of a layout table, one for each part: h0 goes to the part's +6, h1 to h3 to +0, +2 and +4.
struct LayoutEntry : Record {
    static constexpr u32 size = 8;
    FIELD(s16, h0, 0)
    FIELD(s16, h1, 2)
    FIELD(s16, h2, 4)
    FIELD(s16, h3, 6)
};

/// The data block that a data-block word of resource_ptr_table points to.
struct DataBlock : Record {
    TABLE(u32, offset, 4)  // from the block's start, one for each part
};

/// RUN(first, first + 0x18, ...)
Answer apply_layout(Ref<PullingActor> self, Layout layout, int parts) {
    constexpr int entries_per_table = 5;
    constexpr Array<LayoutEntry> entries{layout_tables};
    constexpr Ref<DataBlock> data_block{t1};
    constexpr Int k{t0};  // the part

    SECTION(0) {
        BLOCK(0x00, 6);
        data_block = resource_ptr_table[data_block_words + layout];
        k = 0;
        do {
            JOIN(0x18, 22);
            const Ptr<LayoutEntry> entry = entries[entries_per_table * layout + word(k)];
            const Ptr<Part> part = self->part(k);
            part->parent_index() = entry->h0();
            part->half_00() = entry->h1();
            part->half_02() = entry->h2();
            part->half_04() = entry->h3();
            part->word_40() = word(data_block) + data_block->offset(k);  // an address inside the data block
        } while (word(++k) < u32(parts));
        return done();
    }
}

/// Copies the layout's table into the part records when the motion record's layout code m differs from slot i (a1).
Answer switch_layout() {
    constexpr Ref<PullingActor> self{a0};
    constexpr Int i{a1}, m{t2};

    ROUTINE(0x80129744, 9) {
        m = self->motion_record()->layout_word() & 15;
        if (self->slot(i) == m) goto finish;
        BLOCK(0x80129768, 2);
        RUN(0x80129770, 0x80129794, section::pass_tree_of_three(m));
        SELECT(m)
        WHEN(layout_0) RUN(0x8012979C, 0x801297B4, apply_layout(self, layout_0, 5));
        WHEN(layout_1) RUN(0x80129810, 0x80129828, apply_layout(self, layout_1, 5));
        WHEN(layout_2) RUN(0x80129884, 0x8012989C, apply_layout(self, layout_2, 3));
        JOIN(0x801298F4, 2);
        self->slot(i) = m;
    finish:
        JOIN(0x801298FC, 2);
        return ret();
    }
}

// ---- motions ----

constexpr Frame motion_frame{40, 16, s0, s1, s2, s3, ra};
constexpr Ref<PullingActor> self{s1};
constexpr Int i{s3};  // the slot

/// The slot update: the layout switch on slot i + 1; under layout 2, slot i follows the motion record's 12-bit value
/// q, each change reported to resident_80051B04. RUN(first, first + 0x60, ...)
Answer slot_update() {
    constexpr int value_35 = 35;
    constexpr Int q{s2};

    SECTION(0) {
        s0 = word(i) + 1;
        CALL(routine::switch_layout(self, s0), 0x00, 9);
        if (self->slot(s0) != layout_2) {
            BLOCK(0x24, 3);
            self->slot(i) = 0;
            return done();
        }
        BLOCK(0x30, 9);
        q = self->motion_record()->layout_word() >> 4;
        s0 = self->slot(i).address;
        if (q == self->slot(i)) return done();
        BLOCK(0x54, 3);
        CALL(resident_80051B04(self->part(2), value_35, q), 0x60, 1);
        self->slot(i) = q;
        return done();
    }
}

Answer update_slot() {
    ROUTINE(0x80129AA8, 11) {
        motion_frame.open();
        self = a0;
        i = a1;
        RUN(0x80129AD4, 0x80129B34, slot_update());
        JOIN(0x80129B38, 7);
        return motion_frame.ret();
    }
}

Answer begin_motion() {
    constexpr Int motion{a1}, parameter{a2};

    ROUTINE(0x80129B54, 10) {
        motion_frame.open();
        self = a0;
        i = a3;
        if (parameter == 0) {
            BLOCK(0x80129B7C, 5);
            CALL(resident_80077C40(self, motions, motion), 0x80129B90, 2);
        } else {
            BLOCK(0x80129B98, 7);
            CALL(resident_80077CFC(self, motions, motion, s16(parameter)), 0x80129BB4);
        }
        BLOCK(0x80129BB4, 4);
        RUN(0x80129BC4, 0x80129C24, slot_update());
        JOIN(0x80129C28, 7);
        return motion_frame.ret();
    }
}

/// Answers the low half of resident_80076D68's answer.
Answer advance_motion() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Int r{s4};

    ROUTINE(0x80129C44, 10) {
        frame.open();
        self = a0;
        i = a1;
        CALL(resident_80076D68(self), 0x80129C6C, 5);
        r = v0;
        RUN(0x80129C80, 0x80129CE0, slot_update());
        JOIN(0x80129CE4, 10);
        return frame.ret(s16(r));
    }
}

// ---- part transforms ----

Ptr<Matrix> parent_block(Ptr<PullingActor> actor, Ptr<Part> part) {
    const s16 parent = part->parent_index();
    return parent == -1 ? actor->transform_block() : actor->part(parent)->transform_block();
}

/// The first pass builds each part's block from its parent's block and its own values; the second passes each part's
/// three values at +0x38 to resident_800517BC and its block to resident_80084250.
Answer transform_parts() {
    constexpr Frame frame{64, 48, s2, ra, s1, s0};
    constexpr LocalRecord<Matrix> work{16};
    constexpr Ref<PullingActor> actor{s2};
    constexpr Ref<Actor> cursor{s0};  // moves on by a word, so that its first part is the present one
    constexpr Int i{s1};
    constexpr Ref<Part> part{v1};

    ROUTINE(0x80129628, 7) {
        frame.open();
        actor = a0;
        CALL(resident_800518FC(actor), 0x80129644, 5);
        for (i = 0, cursor = actor; i < actor->transform_pass_bound(); ++i, cursor += 4) {
            JOIN(0x80129658, 5);
            if (i >= actor->part_count()) break;
            BLOCK(0x8012966C, 2);
            CALL(resident_80051794(work), 0x80129674, 4);
            CALL(resident_800847F0(cursor->part(0)->own_values(), work), 0x80129684, 13);
            part = cursor->part(0);
            CALL(resident_80084110(parent_block(actor, part), work, part->transform_block()), 0x801296C4, 5);
        }
        BLOCK(0x801296D8, 5);
        for (i = 0, cursor = actor; i < actor->part_count(); ++i, cursor += 4) {
            JOIN(0x801296EC, 7);
            part = cursor->part(0);
            CALL(resident_800517BC(work, part->half_38(), part->half_3A(), part->half_3C()), 0x80129708, 4);
            CALL(resident_80084250(cursor->part(0)->transform_block(), work), 0x80129718, 5);
        }
        BLOCK(0x8012972C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::pulling_actor

BODY(stage_b, func_80129628, pulling_actor::transform_parts());
BODY(stage_b, func_80129744, pulling_actor::switch_layout());
BODY(stage_b, func_80129AA8, pulling_actor::update_slot());
BODY(stage_b, func_80129B54, pulling_actor::begin_motion());
BODY(stage_b, func_80129C44, pulling_actor::advance_motion());
