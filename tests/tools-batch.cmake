# Tests that run keltra-batch
