#pragma once

// Squares are numbered 1 to 225 row by row; rows and columns count from 0.
namespace vorbix {

constexpr int BoardSize = 15;
constexpr int SquareCount = BoardSize * BoardSize;
constexpr int CentreSquare = 113;

constexpr int rowOf(int square) { return (square - 1) / BoardSize; }
constexpr int columnOf(int square) { return (square - 1) % BoardSize; }
constexpr int squareAt(int row, int column) { return row * BoardSize + column + 1; }
constexpr bool isSquare(int square) { return square >= 1 && square <= SquareCount; }

}  // namespace vorbix
