-- ---- Inbound invoice: purchase orders it delivers, its payable titles ----

CREATE INDEX IF NOT EXISTS cotacao_compra_fornecedor_cotacao ON korva_mat.cotacao_compra_fornecedor (id_cotacao_compra);
CREATE INDEX IF NOT EXISTS ordem_compra_numero ON korva_mat.ordem_compra (rtrim(ltrim(numero_ordem)));
CREATE INDEX IF NOT EXISTS ordem_compra_fornecedor ON korva_mat.ordem_compra (codigo_fornecedor);
CREATE TABLE IF NOT EXISTS korva_mat.item_compra (
  id_item_compra      numeric PRIMARY KEY,
  ano_ordem_compra    numeric NOT NULL,
  numero_ordem_compra numeric NOT NULL,
  codigo_material     numeric REFERENCES korva_mat.material,
  quantidade          numeric(15,4),
  quantidade_recebida numeric(15,4) DEFAULT 0,
  codigo_unidade_medida varchar(5),
  codigo_almoxarifado numeric,
  valor_unitario      numeric(15,6),
  frete               numeric(15,2),
  valor_icms_st       numeric(15,2),
  valor_ipi           numeric(15,2),
  desconto_valor      numeric(15,2),
  acrescimo_valor     numeric(15,2),
  valor_total         numeric(15,2),
  aprovado            numeric(1) DEFAULT 0,
  FOREIGN KEY (ano_ordem_compra, numero_ordem_compra) REFERENCES korva_mat.ordem_compra,
  usuario varchar(30),
  tipo_aplicacao varchar(1)
);
CREATE INDEX IF NOT EXISTS item_compra_ordem ON korva_mat.item_compra (ano_ordem_compra, numero_ordem_compra);

-- A delivery link: the invoice and the order's key; the old rows kept their
-- own key, new ones take it from the sequence.
SELECT setval('korva_mat.sq_ordem_compra_entregue', 100000);
CREATE UNIQUE INDEX IF NOT EXISTS ordem_compra_entregue_chave
  ON korva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra);
CREATE INDEX IF NOT EXISTS ordem_compra_entregue_ordem
  ON korva_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra);
-- The links with their order's document number, emission, account and value.
DROP VIEW IF EXISTS korva_mat.v_ordem_compra_entregue;
CREATE VIEW korva_mat.v_ordem_compra_entregue AS
  SELECT e.id_ordem_compra_entregue, e.sequencial_nota_entrada, e.ano_ordem_compra, e.numero_ordem_compra,
         o.numero_ordem, coalesce(o.data_emissao, e.data_emissao) data_emissao, o.codigo_empenho,
         o.codigo_fornecedor, o.valor_total, o.id_cotacao_compra
    FROM korva_mat.ordem_compra_entregue e
    LEFT JOIN korva_mat.ordem_compra o
      ON o.ano_ordem_compra = e.ano_ordem_compra AND o.numero_ordem_compra = e.numero_ordem_compra;

-- Carrier installment plans for automatic freight titles.
CREATE TABLE IF NOT EXISTS korva_ven.transp_parametros_regras (
  id_transp_parametros_regras numeric PRIMARY KEY,
  descricao                   varchar(60)
);
CREATE TABLE IF NOT EXISTS korva_ven.transp_parametros_parcelas (
  id_transp_parametros_parcelas numeric PRIMARY KEY,
  id_transp_parametros_regras   numeric NOT NULL REFERENCES korva_ven.transp_parametros_regras,
  numero                        numeric NOT NULL,
  percentual                    numeric(7,4) NOT NULL,
  dias_vencimento               numeric NOT NULL DEFAULT 0,
  UNIQUE (id_transp_parametros_regras, numero)
);
-- Keys to korva_ven.transp_parametros_regras, made after korva_ven.transportadora.
ALTER TABLE korva_ven.transportadora
  ADD FOREIGN KEY (id_transp_parametros_regras) REFERENCES korva_ven.transp_parametros_regras;

-- The attached advances and contract titles of an invoice: one due-date row
-- per title and invoice.
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_vencimentos_nota START 100000;
-- korva_mat.vencimentos_nota: defaults and constraints that need what this file makes.
ALTER TABLE korva_mat.vencimentos_nota
  ALTER COLUMN id_vencimento_nota SET DEFAULT nextval('korva_mat.sq_vencimentos_nota');

-- Payable titles as the inbound invoice's grid and its payment protocol read
-- them (the payee, the species, the boleto).
DROP VIEW IF EXISTS korva_fin.v_titulo_pagar;
CREATE VIEW korva_fin.v_titulo_pagar AS
SELECT t.sequencial_titulo_pagar, t.codigo_empresa, t.codigo_fornecedor, f.razao_social razao_social_fornecedor,
       t.numero_titulo, t.data_emissao, t.data_vencimento, t.data_vencimento_original, t.valor, t.mora_diaria,
       t.multa, t.desconto, t.data_desconto, t.abatimento, t.despesas, t.valor_pago, t.data_baixa, t.origem,
       t.codigo_empenho, t.codigo_indice, i.cifra, t.numero_titulo_banco, t.codigo_objeto_custo,
       t.sequencial_especie_titulo, t.sequencial_nota_entrada, t.sequencial_tributacao_entrada,
       t.codigo_empresa_local, t.situacao_aprovacao, t.observacao, t.codigo_favorecido, e.codigo_especie,
       t.codigo_banco
  FROM korva_fin.titulo_pagar t
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = t.codigo_indice
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo;

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_entrada_ord_comp_gado;
CREATE UNIQUE INDEX IF NOT EXISTS nota_entrada_ordem_compra_gado_chave
  ON korva_mat.nota_entrada_ordem_compra_gado (sequencial_nota_entrada, id_ordem_compra_animal);
CREATE INDEX IF NOT EXISTS cte_viagem_abastecimento_nota ON korva_fis.cte_viagem_abastecimento (sequencial_nota_entrada);
