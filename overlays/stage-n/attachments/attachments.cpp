// Two records that publish the data of a block in overlay data through their pointer pair: the attachment, which
// rides on its parent (a path follower) at a fixed offset in the parent's own axes while the parent's flag byte shares
// a bit with its mask, and a free-standing one that stays where it was put.
#include "game/services.h"
#include "game/stage-n/attachment.h"
#include "game/stage-n/path_actor.h"

namespace stage_n::attachments {
namespace {

constexpr Ptr<ObjectDataBlock> attachment_block{0x8011BC28}, free_object_block{0x8011BB64};
/// The offset along the parent's first two axes: -110, and 192 as (3 × element) >> 6.
constexpr s32 column_0_offset = -110, column_1_factor = 3, column_1_shift = 6;

constexpr Int state{v1}, value{v0};

/// The end of the set-up: the block's two halves, read before the base pointer is cleared.
template <class Object>
void copy_block_halves(const Object& self, Ptr<ObjectDataBlock> block) {
    const u16 half_0 = block->half_0();
    const u16 half_2 = block->half_2();
    self->base_data() = 0;
    self->block_half_0() = half_0;
    self->block_half_2() = half_2;
}

/// a0: the attachment. No result.
Answer ride_on_parent() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ParentAttachment> self{a1};
    constexpr Ref<PathFollower> parent{a2};
    constexpr Int parent_60{a3};

    ROUTINE(0x80111158, 9) {
        frame.open();
        self = a0;
        parent = self->parent();
        parent_60 = parent + 0x60;
        state = self->main_state();
        if (state == Life::running) goto run;
        BLOCK(0x8011117C, 3);
        if (state >= Life::end) goto end_states;
        BLOCK(0x80111188, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x80111190, 2);
        goto back;

    end_states:
        BLOCK(0x80111198, 3);
        if (state <= Life::end_3) goto call_8007A624;
        BLOCK(0x801111A4, 2);
        goto back;

    set_up:
        BLOCK(0x801111AC, 7);
        self->main_state() = Life::running;
        copy_block_halves(self, attachment_block);

    run:
        JOIN(0x801111C8, 5);
        if (parent->main_state() < Life::state_2) goto publish;
        BLOCK(0x801111DC, 2);
        self->main_state() = Life::end;
        goto back;

    publish:
        BLOCK(0x801111E4, 4);
        value = self->base_data();
        self->working_data() = value;
        if (value != 0) goto placement_test;
        BLOCK(0x801111F4, 4);
        self->base_data() = attachment_block->data();
        self->working_data() = attachment_block->data();

    placement_test:
        JOIN(0x80111204, 6);
        {
            const u8 flags = parent->path_flags();
            const u32 mask = self->placement_mask();
            if ((flags & mask) == 0) goto back;
        }

        // Each term is its own 16-bit addition: the third axis's terms, then the first's, then the second's.
        BLOCK(0x8011121C, 96);
        {
            const Ptr<ShortVector> at = self->position();
            at->x() = parent->x();
            at->y() = parent->y();
            at->z() = parent->z();
            const s32 third = self->third_axis_offset();
            for (int row = 0; row < 3; ++row) {
                const s32 term = mul(parent->transform()->element(row, 2), third) >> 12;
                const Cell<s16> coordinate = row == 0 ? at->x() : row == 1 ? at->y() : at->z();
                coordinate = s16(coordinate + term);
            }
            for (int row = 0; row < 3; ++row) {
                const s32 term = (column_0_offset * parent->transform()->element(row, 0)) >> 12;
                const Cell<s16> coordinate = row == 0 ? at->x() : row == 1 ? at->y() : at->z();
                coordinate = s16(coordinate + term);
            }
            for (int row = 0; row < 3; ++row) {
                const s32 term = (column_1_factor * parent->transform()->element(row, 1)) >> column_1_shift;
                const Cell<s16> coordinate = row == 0 ? at->x() : row == 1 ? at->y() : at->z();
                coordinate = s16(coordinate + term);
            }
        }
        self->frame_flag() = 1;
        goto back;

    call_8007A624:
        BLOCK(0x8011139C, 2);
        CALL(resident_8007A624(self), 0x801113A4);
    back:
        BLOCK(0x801113A4, 4);
        return frame.ret();
    }
}

/// a0: the object, kept there throughout. No result.
Answer stay_in_place() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<DataObject> self{a0};

    ROUTINE(0x801113DC, 6) {
        frame.open();
        state = self->main_state();
        if (state == Life::running) goto run;
        BLOCK(0x801113F4, 2);
        if (state >= Life::end) goto end_states;
        BLOCK(0x801113FC, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x80111404, 2);
        goto back;

    end_states:
        BLOCK(0x8011140C, 3);
        if (state <= Life::end_3) goto call_8007A624;
        BLOCK(0x80111418, 2);
        goto back;

    set_up:
        BLOCK(0x80111420, 8);
        self->main_state() = Life::running;
        {
            const u16 half_0 = free_object_block->half_0();
            const u16 half_2 = free_object_block->half_2();
            self->base_data() = 0;
            self->half_32() = 0;
            self->block_half_0() = half_0;
            self->block_half_2() = half_2;
        }

    run:
        JOIN(0x80111440, 4);
        value = self->base_data();
        self->working_data() = value;
        if (value != 0) goto data_set;
        BLOCK(0x80111450, 4);
        self->base_data() = free_object_block->data();
        self->working_data() = free_object_block->data();
    data_set:
        JOIN(0x80111460, 3);
        self->frame_flag() = 1;
        goto back;

    call_8007A624:
        BLOCK(0x8011146C, 2);
        CALL(resident_8007A624(self), 0x80111474);
    back:
        BLOCK(0x80111474, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::attachments

BODY(stage_n, func_80111158, stage_n::attachments::ride_on_parent());
BODY(stage_n, func_801113DC, stage_n::attachments::stay_in_place());
