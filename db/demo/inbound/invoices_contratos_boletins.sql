-- Company 3's inbound invoices tied to what is already owed or returned:
-- 4341, a port expense of Serra Azul, to spread over two commercial invoices
-- of an export order; 4342, Pantanal's warehouse rent, on a contract of three
-- parcels (the first written off); 4343, Três Lagoas' purchase commission,
-- on its "CG" closing; 4344, a return of Supermercado Bom Preço, to take its
-- bulletins and its branch's (the branch's order was paid by card).
UPDATE korva.config_korva
   SET ini_fechamento_comissao_compra = CAST(korva.sysdate() AS date) - 30,
       inicio_nova_dev_financeira = CAST(korva.sysdate() AS date) - 30;

INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              utiliza_invoice, contrato_despesa, valida_comissao_compra,
                                              solicitar_boletim_ocorrencia, imprime_nota, imprime_nota_devolucao,
                                              ativa, id_modelo_documento_efd)
VALUES (91341, 'Despesas de exportação', 0, 0, 1, 0, 0, 0, 0, 0, 1, 1),
       (91342, 'Aluguel de armazém', 0, 0, 0, 1, 0, 0, 0, 0, 1, 1),
       (91343, 'Comissão de compra', 0, 0, 0, 0, 1, 0, 0, 0, 1, 1),
       (91344, 'Devolução com boletim', 0, 1, 0, 0, 0, 1, 0, 0, 1, 1);

-- The export order and its commercial invoices.
INSERT INTO korva_ven.ordem_venda (id_ordem_venda, descricao) VALUES (91341, 'Exportação Xangai - carne bovina');
INSERT INTO korva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda)
VALUES (91341, 'INV-2026-041', 91341), (91342, 'INV-2026-042', 91341);

-- The rent contract: three monthly parcels, the first already paid.
INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, descricao) VALUES (91341, 'Locação');
INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor, numero_contrato,
                                descricao, valor)
VALUES (91341, 91341, 3, 9302, 'LOC-2026-07', 'Aluguel do armazém de embalagens', 7500);
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, id_contrato,
                                    numero_titulo, data_emissao, data_vencimento, valor, data_baixa, valor_pago)
VALUES (913411, 3, 9302, 91341, 'LOC-07/1', CAST(korva.sysdate() AS date) - 40, CAST(korva.sysdate() AS date) - 10,
        2500, CAST(korva.sysdate() AS date) - 10, 2500),
       (913412, 3, 9302, 91341, 'LOC-07/2', CAST(korva.sysdate() AS date) - 40, CAST(korva.sysdate() AS date) + 20,
        2500, NULL, NULL),
       (913413, 3, 9302, 91341, 'LOC-07/3', CAST(korva.sysdate() AS date) - 40, CAST(korva.sysdate() AS date) + 50,
        2500, NULL, NULL);

-- Três Lagoas' closed purchase commission.
INSERT INTO korva_fin.especie_comissao (id_especie_comissao, nome, gerar_titulo) VALUES (91341, 'Comissão de compra', 0);
INSERT INTO korva_ven.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, sequencial_especie_comissao,
                                               tipo, data_criacao, origem, valor)
VALUES (91341, 99301, 91341, 'CG', CAST(korva.sysdate() AS date) - 5, 'E', 820);

-- The returning customer, its branch, their orders, invoices and bulletins.
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo)
VALUES (91341, 'Boleto', 'BL'), (91342, 'Cartão de crédito', 'CT');
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa)
VALUES (913411, 913411, 'Supermercado Bom Preço', 'J', 1), (913412, 913412, 'Supermercado Bom Preço - Filial', 'J', 1);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, cgc_matriz, uf)
VALUES (91341, 913411, 'SUPERMERCADO BOM PREÇO LTDA', korva.demo_cnpj('445566791341'), NULL, 'MS'),
       (91342, 913412, 'SUPERMERCADO BOM PREÇO LTDA - FILIAL', korva.demo_cnpj('445566791342'),
        korva.demo_cnpj('445566791341'), 'MS');
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, id_especie_cobranca)
VALUES (91341, 3, 91341, 91341), (91342, 3, 91342, 91342);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_cliente, nota_saida, codigo_empresa)
VALUES (91341, 91341, 91341, 7341, 3), (91342, 91342, 91342, 7342, 3);
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, data, sequencial_pedido, codigo_cliente,
                                              codigo_empresa, operacao, nota_entrada, gera_recepcao_fisica)
VALUES (91341, CAST(korva.sysdate() AS date) - 3, 91341, 91341, 3, 'I', 0, 1),
       (91342, CAST(korva.sysdate() AS date) - 2, 91342, 91342, 3, 'P', 0, 0);
INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,
                                                   sequencial_produto, codigo_unidade_medida, peso, quantidade,
                                                   valor_unitario)
VALUES (913411, 91341, 1, 'KG', 120, 12, 18.50), (913412, 91341, 2, 'UN', 0, 6, 4.25),
       (913421, 91342, 1, 'KG', 40, 4, 18.50);

INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, codigo_cliente, total_produtos, valor_total)
VALUES (91341, 4341, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 1, CAST(korva.sysdate() AS date) - 2,
        91341, 1, 9303, NULL, 1500, 1500),
       (91342, 4342, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 1, CAST(korva.sysdate() AS date) - 2,
        91342, 1, 9302, NULL, 2500, 2500),
       (91343, 4343, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 1, CAST(korva.sysdate() AS date) - 2,
        91343, 1, 9301, NULL, 820, 820),
       (91344, 4344, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 1, NULL, 91344, 1, NULL, 91341, 0, 0);
