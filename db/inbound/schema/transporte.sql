-- What an inbound category sets of its freight documents' transport (the
-- freight type of the NF-e, the transport modality) and whether their related
-- documents are typed by hand.
ALTER TABLE korva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS tipo_frete                varchar(1),
  ADD COLUMN IF NOT EXISTS id_modalidade_transporte  numeric,
  ADD COLUMN IF NOT EXISTS permitir_digitacao_manual numeric(1);
