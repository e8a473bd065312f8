-- New orders of company 3, whose category asks the taxpayer registry through
-- the demo's document manager (127.0.0.1:18090): for customer 86105 it
-- answers "not enabled" (the order is "B", the customer blocked, its first
-- line refused), for 86106 it does not answer (the order is "N", and DEMO
-- enables it with "&Habilitar Pedido").
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permissao_empresa,
                                        consulta_sit_cliente_sefaz)
VALUES (8610, 'Venda com Consulta Sefaz', 1, 0, 1);
-- Company 3 proposes the customer's category before the agent's, and asks
-- the registry under its own CNPJ, as the manager knows it.
UPDATE korva_ven.parametros SET filtro_categoria_pedido = 3 WHERE codigo_empresa = 3;
UPDATE korva_nfe.parametros SET cgc = '33222111000100' WHERE codigo_empresa = 3 AND cgc IS NULL;

INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj, cidade, uf, cep, ativa)
SELECT 900000 + n, n, r, f, korva.demo_cnpj('3344455' || n::text), 'CAMPINAS', 'SP', '13010-100', 1
  FROM (VALUES (86105, 'Frigobar Sem Inscrição Ltda', 'Sem Inscrição'),
               (86106, 'Açougue Sem Resposta Ltda', 'Sem Resposta')) v (n, r, f);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cidade, uf, cep, cgc,
                               tipo_pessoa, id_situacao_cliente, sequencial_situacao_cliente, sequencial_regiao_venda,
                               bairro)
SELECT e.codigo_entidade, e.id_entidade, e.nome, e.fantasia, e.cidade, e.uf, e.cep, e.cpf_cnpj, 'J', 86101, 86101, 1,
       'Centro'
  FROM korva_ven.entidade e WHERE e.id_entidade IN (986105, 986106);
INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (86105, 10), (86106, 10);
INSERT INTO korva_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente, "DEFAULT")
VALUES (8610, 86105, 1), (8610, 86106, 1);
INSERT INTO korva_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao)
VALUES (86105, 901, 1), (86106, 901, 1);
INSERT INTO korva_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao) VALUES (86105, 1, 1), (86106, 1, 1);

-- The regions of agent 10 are DEMO's too: a customer found with F3 on a new
-- order brings its agent in the region.
INSERT INTO korva_fin.regiao_usuario (username, sequencial_regiao_venda) VALUES ('DEMO', 1), ('DEMO', 2)
ON CONFLICT DO NOTHING;
