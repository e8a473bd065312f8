-- Whether a material's conversion row is its default unit; the oldest XML
-- screen's save registers a unit new to the material as not the default.
ALTER TABLE korva_mat.conversao_unidade ADD COLUMN IF NOT EXISTS unidade_default numeric(1);
