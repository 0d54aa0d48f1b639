// The spark burst: twenty-one red dots that burst from a fixed point of the stage, fly out on evenly spaced bearings
// along a sine arc and fade for fifty frames. The behaviour fills and ages the sparks; the drawer projects each one
// and links a dot for it into the ordering-table slot that point_ot_slot names.
#include "overlays/stage-j/spark-bursts/spark_burst.h"

#include "game/compare_tree.h"
#include "game/effects.h"
#include "game/services.h"

namespace stage_j::spark_bursts {
namespace {

// ---- behaviour ----

constexpr s16 burst_x = 4832, burst_y = -1189, burst_z = 4512;
constexpr int lowest_height = 32, height_mask = 0x7F, full_red = 255, burst_frames = 50, age_step = 2;
constexpr int fade_shift = 10, fade_mask = 3, least_fade = 2;
constexpr u8 countdown_255 = 255;  // the countdown turned from 0

Answer burst() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<SparkBurst> self{s2};
    constexpr Cursor<Spark> spark{s0};
    constexpr Int first_spark{s3}, sparks_done{s1}, red{s4}, state{v1}, random{v0};

    STORES(0x80111674, 0x8011167C, 0x80111680, 0x80111684, 0x80111688, 0x8011168C, 0x801116DC, 0x801116E4, 0x801116EC,
           0x80111704, 0x80111708, 0x8011170C, 0x80111710, 0x80111724, 0x8011172C, 0x8011173C, 0x80111754, 0x8011176C,
           0x80111784, 0x8011179C);
    ROUTINE(0x80111670, 12) {
        frame.open();
        self = a0;
        first_spark = self->sparks().address;
        state = self->main_state();
        if (state == Life::state_1) goto count_down;
        RUN(0x801116A0, 0x801116C8, section::pass_long_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::state_2, Life::state_3) goto call_8007A624;
        else goto finish;

    set_up:
        BLOCK(0x801116D0, 8);
        self->x() = burst_x;
        self->y() = burst_y;
        self->z() = burst_z;
        red = full_red;
        spark = first_spark;
        sparks_done = 0;
        do {
            JOIN(0x801116F0, 2);
            CALL(resident_rand(), 0x801116F8, 4);
            spark->height() = (random & height_mask) + lowest_height;
            CALL(resident_rand(), 0x80111708, 6);
            spark->spread() = random;
            spark->age() = 0;
            spark->red() = red;
            ++spark;
        } while (s32(++sparks_done) < spark_count);
        BLOCK(0x80111720, 4);
        self->main_state() = Life::state_1;
        self->countdown() = burst_frames;

    count_down:
        JOIN(0x80111730, 7);
        {
            const u8 left = self->countdown() - 1;
            self->countdown() = left;
            if (left != countdown_255) goto age_sparks;
        }
        BLOCK(0x8011174C, 3);
        self->main_state() = Life::state_2;
        goto finish;

    age_sparks:
        BLOCK(0x80111758, 1);
        spark = first_spark;
        sparks_done = 0;
        do {
            JOIN(0x8011175C, 5);
            spark->age() += age_step;
            CALL(resident_rand(), 0x80111770, 9);
            spark->red() -= ((s32(random) >> fade_shift) & fade_mask) + least_fade;
            ++spark;
        } while (s32(++sparks_done) < spark_count);
        BLOCK(0x80111794, 3);
        self->run_flag() = 1;
        goto finish;

    call_8007A624:
        BLOCK(0x801117A0, 2);
        CALL(resident_8007A624(self), 0x801117A8);
    finish:
        BLOCK(0x801117A8, 8);
        return frame.ret();
    }
}

// ---- drawing ----

/// How far the drawer spreads the sparks: the shifts of the horizontal and of the vertical products.
struct SparkSpread {
    int horizontal_shift, vertical_shift;
};

constexpr int bearing_step = 195;  // 21 of them make a turn, less one unit
constexpr int age_shift = 4;       // the age times 16: the multiplier of the spread and the argument of the arc's sine
constexpr s32 centre_argument = -20;
constexpr u32 dot_command = gpu::command(gpu::dot, 0);

Answer draw_burst(SparkSpread spread) {
    constexpr Frame frame{64, 24, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr LocalRecord<ShortVector> point{16};
    constexpr Ref<SparkBurst> self{s6};
    constexpr Cursor<DotPacket> packet{s3, s4, 8};
    constexpr Cursor<Spark> spark{s2};
    constexpr Int bearing{s5}, dots{s7}, table_page{fp}, cos_spread{s0}, age_16{s1}, trig{v0}, not_drawn{v0};

    STORES(0x801117CC, 0x801117D8, 0x801117E4, 0x801117E8, 0x801117EC, 0x801117F0, 0x801117F4, 0x801117F8, 0x801117FC,
           0x80111804, 0x80111898, 0x801118B0, 0x801118D0, 0x801118EC, 0x801118FC, 0x80111924, 0x80111928, 0x8011194C);
    ROUTINE(0x801117C8, 16) {
        frame.open();
        self = a0;
        packet = prim_buffer_ptr;
        table_page = ordering_table_page;
        CALL(resident_800329E0(6), 0x80111808, 5);
        load_point(self->position());
        CALL(resident_800317CC(centre_argument), 0x8011181C, 2);
        if (not_drawn != 0) goto leave;

        BLOCK(0x80111824, 4);
        bearing = 0;
        dots = 0;
        spark = self->sparks().address;
        do {
            JOIN(0x80111834, 4);
            age_16 = spark->age() << age_shift;
            CALL(resident_cos(bearing), 0x80111844, 6);
            cos_spread = mul(trig, spark->spread());
            CALL(resident_sin(bearing), 0x8011185C, 22);
            {
                const s32 sin_spread = mul(trig, spark->spread());
                const s32 x_offset = mul(age_16, cos_spread) >> spread.horizontal_shift;
                point->x() = u16(self->x()) + x_offset;
                const s32 z_offset = mul(age_16, sin_spread) >> spread.horizontal_shift;
                point->z() = u16(self->z()) + z_offset;
            }
            CALL(resident_sin(age_16), 0x801118B4, 37);
            {
                const s32 y_offset = mul(trig, spark->height()) >> spread.vertical_shift;
                point->y() = u16(self->y()) - y_offset;
            }
            load_point(point);
            gte::run(gte::RTPS);
            gte::store(gte::SXY2, packet->point()->xy());
            packet->colour() = dot_command | spark->red();
            link_packet(packet.get(), ordering_slot(point_ot_slot));
            ++packet;
            ++spark;
            bearing = bearing + bearing_step;
        } while (s32(++dots) < spark_count);
        BLOCK(0x80111948, 2);
        prim_buffer_ptr = packet;
    leave:
        JOIN(0x80111950, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::spark_bursts

BODY(stage_j, func_80111670, stage_j::spark_bursts::burst());
BODY(stage_j, func_801117C8, stage_j::spark_bursts::draw_burst({19, 8}));
// The placed burst's drawer spreads its sparks over a quarter of the distance and half of the height.
BODY(stage_j, func_80112384, stage_j::spark_bursts::draw_burst({21, 9}));
