-- Agronomic prescriptions: agronomists and their registrations (ART), cultures,
-- pests, application forms, the prescription texts of a product and culture,
-- and the prescriptions issued per invoice item.

CREATE INDEX IF NOT EXISTS agronomo_art_agronomo ON korva_agr.agronomo_art (id_agronomo);

CREATE INDEX IF NOT EXISTS receituario_produto_cultura ON korva_agr.receituario (sequencial_produto, id_cultura);

CREATE SEQUENCE IF NOT EXISTS korva_agr.sq_emissao_receituario;
CREATE TABLE IF NOT EXISTS korva_agr.emissao_receituario (
  id_emissao_receituario numeric PRIMARY KEY,
  id_item_saida_produto  numeric NOT NULL
                         REFERENCES korva_mat.item_saida_produto (sequencial_item_saida_produto) ON DELETE CASCADE,
  id_receituario         numeric NOT NULL REFERENCES korva_agr.receituario,
  id_agronomo_art        numeric NOT NULL REFERENCES korva_agr.agronomo_art,
  numero_receita         numeric NOT NULL,
  data_emissao           timestamp(0) without time zone,
  UNIQUE (id_agronomo_art, numero_receita)
);
CREATE INDEX IF NOT EXISTS emissao_receituario_item ON korva_agr.emissao_receituario (id_item_saida_produto);

