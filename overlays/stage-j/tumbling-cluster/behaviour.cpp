// The tumbling cluster's behaviour: fourteen pieces, each drawn as one of three models, that fly apart from the
// record's point while the whole set turns. It fills the pieces with random heights, spreads and ages, takes the
// models from a shared block and starts the angles at random, then for one frame fewer than its countdown (nineteen in
// stage J) ages the pieces and turns two of the angles by random steps, and ends.
#include "game/compare_tree.h"
#include "game/resources.h"
#include "game/services.h"
#include "overlays/stage-j/tumbling-cluster/cluster.h"

namespace stage_j::tumbling_cluster {
namespace {

/// A shared block whose words at these offsets are the three models' offsets, from its start.
constexpr Cell<u32> model_block = resource_ptr_table[12];
constexpr u32 model_3C_offset = 0x14;

/// What differs between the copies: the countdown's start, and where the block keeps the offsets of the models of
/// +0x34 and +0x38.
struct ClusterMake {
    u8 countdown_start;
    u32 model_34_offset, model_38_offset;
};

constexpr int height_mask = 0x7F, age_mask = 0x1F, age_step = 4;
/// The height of a piece starts from a base by its place in each group of four.
constexpr int base_0 = 0, base_48 = 48, base_96 = 96;
constexpr int angle_48_shift = 7, angle_4A_shift = 8;

void take_models(Ptr<Cluster> self, const ClusterMake& make) {
    const u32 block = model_block;
    self->model_3C() = block + at<u32>(block + model_3C_offset);
    self->model_34() = block + at<u32>(block + make.model_34_offset);
    self->model_38() = block + at<u32>(block + make.model_38_offset);
}

/// a0: the cluster.
Answer tumble(ClusterMake make) {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<Cluster> self{s3};
    constexpr Cursor<Piece> piece{s2}, aged{v1};
    constexpr Int first_piece{s4}, pieces_done{s1}, place_in_group{s0}, state{v1}, random{v0};

    STORES(0x80111984, 0x8011198C, 0x80111990, 0x80111994, 0x80111998, 0x8011199C, 0x801119F0, 0x801119FC, 0x80111A40,
           0x80111A58, 0x80111A60, 0x80111A68, 0x80111A70, 0x80111A78, 0x80111A7C, 0x80111A9C, 0x80111AAC, 0x80111ABC,
           0x80111ACC, 0x80111AE4, 0x80111AF8, 0x80111B20, 0x80111B28, 0x80111B3C);
    ROUTINE(0x80111980, 12) {
        frame.open();
        self = a0;
        first_piece = self->pieces().address;
        state = self->main_state();
        if (state == Life::running) goto count_down;
        RUN(0x801119B0, 0x801119D8, section::pass_long_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::state_2, Life::state_3) goto call_8007A624;
        else goto finish;

    set_up:
        BLOCK(0x801119E0, 1);
        piece = first_piece;
        pieces_done = 0;
        do {
            JOIN(0x801119E4, 2);
            place_in_group = pieces_done & 3;
            CALL(resident_rand(), 0x801119EC, 2);
            piece->spread() = random;
            CALL(resident_rand(), 0x801119F4, 3);
            piece->age() = random & age_mask;
            if (place_in_group != 0) goto not_place_0;
            BLOCK(0x80111A00, 2);
            CALL(resident_rand(), 0x80111A08, 2);
            random = (random & height_mask) + base_0;
            goto height_chosen;
        not_place_0:
            BLOCK(0x80111A10, 3);
            if (place_in_group != 1) goto places_2_and_3;
            BLOCK(0x80111A1C, 2);
            CALL(resident_rand(), 0x80111A24, 3);
            random = (random & height_mask) + base_48;
            goto height_chosen;
        places_2_and_3:
            BLOCK(0x80111A30, 2);
            CALL(resident_rand(), 0x80111A38, 2);
            random = (random & height_mask) + base_96;
        height_chosen:
            JOIN(0x80111A40, 5);
            piece->height() = random;
            ++piece;
        } while (s32(++pieces_done) < piece_count);
        BLOCK(0x80111A54, 6);
        self->main_state() = Life::running;
        self->byte_05() = 0;
        self->countdown() = make.countdown_start;
        CALL(resident_rand(), 0x80111A6C, 2);
        self->angles()->x() = random;
        CALL(resident_rand(), 0x80111A74, 2);
        self->angles()->y() = random;
        CALL(resident_rand(), 0x80111A7C, 17);
        self->angles()->z() = random;
        take_models(self, make);

    count_down:
        JOIN(0x80111AC0, 7);
        {
            const u8 left = self->countdown() - 1;
            self->countdown() = left;
            if (left != 0) goto age_pieces;
        }
        BLOCK(0x80111ADC, 3);
        self->main_state() = Life::state_2;
        goto finish;

    age_pieces:
        BLOCK(0x80111AE8, 1);
        aged = first_piece;
        pieces_done = 0;
        do {
            JOIN(0x80111AEC, 7);
            aged->age() += age_step;
            ++aged;
        } while (s32(++pieces_done) < piece_count);
        BLOCK(0x80111B08, 2);
        CALL(resident_rand(), 0x80111B10, 5);
        self->angles()->x() = u16(self->angles()->x()) + (s32(random) >> angle_48_shift);
        CALL(resident_rand(), 0x80111B24, 7);
        self->run_flag() = 1;
        self->angles()->y() = u16(self->angles()->y()) + (s32(random) >> angle_4A_shift);
        goto finish;

    call_8007A624:
        BLOCK(0x80111B40, 2);
        CALL(resident_8007A624(self), 0x80111B48);
    finish:
        BLOCK(0x80111B48, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::tumbling_cluster

BODY(stage_j, func_80111980,
     stage_j::tumbling_cluster::tumble({.countdown_start = 20, .model_34_offset = 0x1C, .model_38_offset = 0x18}));
BODY(stage_m, func_801113B4,
     stage_j::tumbling_cluster::tumble({.countdown_start = 25, .model_34_offset = 0x18, .model_38_offset = 0x1C}));
