-- The reception comparison's tolerance of a material (percent), kept by the materials register.
ALTER TABLE korva_mat.material ADD COLUMN IF NOT EXISTS tolerancia numeric(7,2);
