// The pictures are compiled in by Qt's resource compiler; this library only carries them to the
// program, which finds them by name through the platform layer.
