-- ---- XML import: materials, units, stock locations and purchase orders of the mapped items ----

CREATE OR REPLACE VIEW korva_mat.v_material AS
  SELECT m.codigo_material, m.utiliza_lote_validade, m.nome, m.codigo_unidade_medida, m.situacao,
         m.codigo_produto_importacao
    FROM korva_mat.material m;
CREATE INDEX IF NOT EXISTS material_situacao_codigo ON korva_mat.material (situacao, codigo_material);

CREATE OR REPLACE VIEW korva_mat.v_conversao_unidade AS
  SELECT c.codigo_material, c.unidade_medida_conversao, c.fator fator_conversao
    FROM korva_mat.conversao_unidade c;
CREATE UNIQUE INDEX IF NOT EXISTS conversao_unidade_material_unidade
  ON korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao);
CREATE INDEX IF NOT EXISTS estoque_material_almoxarifado ON korva_mat.estoque (codigo_material, codigo_almoxarifado);

CREATE INDEX IF NOT EXISTS item_compra_material ON korva_mat.item_compra (codigo_material);
CREATE TABLE IF NOT EXISTS korva_mat.solicitacao_compra (
  id_solicitacao_compra numeric PRIMARY KEY,
  id_item_compra        numeric REFERENCES korva_mat.item_compra,
  ano_processo          numeric,
  numero_processo       numeric,
  codigo_material       numeric,
  tipo                  numeric(1),
  codigo_almoxarifado   numeric,
  codigo_empenho        numeric,
  codigo_objeto_custo   numeric,
  -- The service order a purchase request was made for (the buying department's).
  sequencial_ordem_servico numeric
);
CREATE INDEX IF NOT EXISTS solicitacao_compra_item ON korva_mat.solicitacao_compra (id_item_compra);
CREATE INDEX IF NOT EXISTS solicitacao_compra_processo
  ON korva_mat.solicitacao_compra (ano_processo, numero_processo, codigo_material);
-- An order item's own cost apportionment.
CREATE TABLE IF NOT EXISTS korva_mat.item_compra_custo (
  id_item_compra_custo numeric PRIMARY KEY,
  id_item_compra       numeric NOT NULL REFERENCES korva_mat.item_compra,
  codigo_empenho       numeric,
  codigo_objeto_custo  numeric,
  valor                numeric(15,2)
);
CREATE INDEX IF NOT EXISTS item_compra_custo_item ON korva_mat.item_compra_custo (id_item_compra);
CREATE INDEX IF NOT EXISTS nota_saida_cliente_situacao ON korva_mat.nota_saida (codigo_cliente, situacao);

CREATE INDEX IF NOT EXISTS nota_fiscal_produtor_numero
  ON korva_pec.nota_fiscal_produtor (numero_nota_fiscal_produtor, serie);

