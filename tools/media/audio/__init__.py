"""The synthesiser, the battle music and the sound effects."""
