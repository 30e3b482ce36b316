// The target that owns the precompiled header which the layers share.
