# Tests that run keltra-climate
