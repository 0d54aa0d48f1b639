// Matrices and points on their way through the geometry coprocessor.
#pragma once

#include "game/vector.h"
#include "runtime/gte.h"

/// By its address alone.
inline constexpr Ptr<Matrix> scratch_1F800000{0x1F800000};
/// Translation 0x1F800014, 0x1F800018, 0x1F80001C. Stage B's dot field calls it a work record, of view_transform's
/// layout.
inline constexpr Ptr<Matrix> work_matrix{0x1F800000};
inline constexpr Ptr<Matrix> object_matrix{0x1F800000};  // stage H's dot cloud: the object matrix M
/// Stage B's linked strips compose each link's transform here: the view rotation times the link's, and the link's
/// offset turned and added to the view translation.
inline constexpr Ptr<Matrix> composed_transform{0x1F800000};
inline constexpr Ptr<Matrix> scratch_object_matrix{0x1F800000};    // stage L's sheet drawing
inline constexpr Ptr<Matrix> scratch_transform_block{0x1F800000};  // stage E's model draw with its frame sprite
/// Row 2 is at 0x1F800104, 0x1F800106, 0x1F800108; the translation at 0x1F80010C, 0x1F800110, 0x1F800114.
inline constexpr Ptr<Matrix> view_matrix{0x1F8000F8};
/// Stage L's sheet drawing.
inline constexpr Ptr<Matrix> scratch_view_matrix{0x1F8000F8};
inline constexpr Ptr<Matrix> scratch_1F8000F8{0x1F8000F8};   // by its address alone
inline constexpr Ptr<Matrix> draw_matrix{0x1F8000F8};        // stage Z's model drawing
inline constexpr Ptr<Matrix> model_view_matrix{0x1F8000F8};  // stage E's renderer
inline constexpr Ptr<Matrix> camera_matrix{0x1F8000F8};      // stage K's models and number label
inline constexpr Ptr<Matrix> view_transform{0x1F8000F8};     // stage B's dot field
inline constexpr Ptr<Matrix> gte_transform{0x1F8000F8};      // stage H's scrolling model driver: the GTE transform
inline constexpr Ptr<Matrix> gte_matrix{0x1F8000F8};         // stage A's part model driver: the GTE matrix
inline constexpr Ptr<Matrix> record_u{0x1F8000F8};           // stage D's four-strip actor: record U
/// The view's position, three 16.16 words (integer halves x 0x1F8000D2, y 0x1F8000D6, z 0x1F8000DA), followed by its
/// angles and its matrix, under the name that each stage's routines give it.
inline constexpr Ptr<Position> view_origin{0x1F8000D0};       // stage A's particles and effects, stage B's dot field
inline constexpr Ptr<Position> scratch_1F8000D0{0x1F8000D0};  // where its role is not known
// the scratch_point of stages A (its tracker and layout routines), R (its two-step trigger), S and Z (its particle
// groups); stage E's scratch point routines (their step and target selection): the scratch point; stage B's closing
// step: the scratchpad point
inline constexpr Ptr<Position> scratch_point{0x1F8000D0};
// stage E's level controller: the point from which the direction to the nearest source point is measured
inline constexpr Ptr<Position> direction_origin{0x1F8000D0};
// stage B's follow record height step and mode routine, and its main actor set-ups
inline constexpr Ptr<Position> scratch_position_record{0x1F8000D0};
// stages B, E, I, O and V; stages T and U: the view record that their main actor follow writes at set-up
inline constexpr Ptr<Position> view_record{0x1F8000D0};
// stages F, J and M; stage M's follow controller and follow routine call it their follow_record
inline constexpr Ptr<Position> view_position{0x1F8000D0};
// the follow code of stages F, H and L; stage H's gives its +0x04 word as the height
inline constexpr Ptr<Position> follow_point{0x1F8000D0};
inline constexpr Ptr<Position> camera_position{0x1F8000D0};     // stage G's camera
inline constexpr Ptr<Position> reference_position{0x1F8000D0};  // stage I's item list: its reference position
inline constexpr Ptr<Position> view_scratch{0x1F8000D0};        // stage G's view cone
inline constexpr Ptr<Position> camera_state{0x1F8000D0};        // stage K
inline constexpr Ptr<Position> camera_point{0x1F8000D0};        // stage K's camera scripts
inline constexpr Ptr<Position> camera_block{0x1F8000D0};        // stage N
inline constexpr Ptr<Position> aim_point{0x1F8000D0};           // stage H's rising record: the aim point
// stages Z and I: the point that the scene is viewed from; stage H's cone test and cell list
inline constexpr Ptr<Position> view_point{0x1F8000D0};
inline constexpr Ptr<Position> point_p{0x1F8000D0};  // stage D's controller, start set-up and point sequence: point P
inline constexpr Ptr<Position> view_state{0x1F8000D0};  // stage A's view wedge, stage L's visible cells
// stage R's main actor follower: the scratchpad position that it sets up; stage R's sector cells: the scratchpad
// record whose position and angles they read
inline constexpr Ptr<Position> scratchpad_position{0x1F8000D0};

// ---- loading the coprocessor ----

inline void load_rotation(Ptr<Matrix> matrix) {
    for (int i = gte::R11R12; i <= gte::R33; ++i) gte::set(gte::Control(i), matrix->packed(i));
}

inline void load_translation(Ptr<Matrix> matrix) {
    for (int i = gte::TRX; i <= gte::TRZ; ++i) gte::set(gte::Control(i), matrix->packed(i));
}

inline void load_matrix(Ptr<Matrix> matrix) {
    load_rotation(matrix);
    load_translation(matrix);
}

/// What depth cueing fades toward; 4096 is full brightness.
inline void set_far_colour(s32 red, s32 green, s32 blue) {
    gte::set(gte::RFC, red);
    gte::set(gte::GFC, green);
    gte::set(gte::BFC, blue);
}

/// Into input vector 0, 1 or 2. resident_800317CC takes its point in vector 0.
inline void load_point(Ptr<ShortVector> point, int vector = 0) {
    gte::load(gte::Data(gte::VXY0 + 2 * vector), point->xy_word());
    gte::load(gte::Data(gte::VZ0 + 2 * vector), point->z_word());
}

// ---- projecting ----

inline void project_point(Ptr<ShortVector> point) {
    load_point(point);
    gte::run(gte::RTPS);
}

inline void project_points(Ptr<ShortVector> first, Ptr<ShortVector> second, Ptr<ShortVector> third) {
    load_point(first, 0);
    load_point(second, 1);
    load_point(third, 2);
    gte::run(gte::RTPT);
}

// ---- building a matrix ----

inline void add_vector(Ptr<Vector> sum, Ptr<Vector> term) {
    sum->x() += term->x();
    sum->y() += term->y();
    sum->z() += term->z();
}

/// A matrix that only scales, by 4.12 factors.
inline void set_scale_matrix(Ptr<Matrix> matrix, s32 x, s32 y, s32 z) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (row != column) matrix->element(row, column) = 0;
    matrix->translation()->z() = 0;
    matrix->translation()->y() = 0;
    matrix->translation()->x() = 0;
    matrix->element(0, 0) = x;
    matrix->element(1, 1) = y;
    matrix->element(2, 2) = z;
}

/// product = the loaded rotation times `matrix`, a column at a time. The two may be the same.
inline void rotate_matrix(Ptr<Matrix> matrix, Ptr<Matrix> product) {
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) gte::set(gte::Data(gte::IR1 + row), u16(matrix->element(row, column)));
        gte::run(gte::MVMVA_ROTATE_IR);
        for (int row = 0; row < 3; ++row) product->element(row, column) = gte::get(gte::Data(gte::IR1 + row));
    }
}

/// rotated = the loaded rotation times `point`, without the translation.
inline void rotate_point(Ptr<ShortVector> point, Ptr<Vector> rotated) {
    load_point(point);
    gte::run(gte::MVMVA_ROTATE_V0);
    gte::store(gte::MAC1, rotated->x());
    gte::store(gte::MAC2, rotated->y());
    gte::store(gte::MAC3, rotated->z());
}

/// Turns a model's own rotation into its matrix as seen from the view, standing at `position`, and loads that.
inline void place_in_view(Ptr<Matrix> model, Ptr<ShortVector> position) {
    load_rotation(view_matrix);
    rotate_matrix(model, model);
    rotate_point(position, model->translation());
    add_vector(model->translation(), view_matrix->translation());
    load_matrix(model);
}
